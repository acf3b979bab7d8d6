#pragma once

// Starting the X servers the benchmarks measure on, and the argument lists and environments
// of posix_spawn.
#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// The C strings of `strings`, ended by a null pointer, as posix_spawn takes them.
inline std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> p;
    for (std::string& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

using Environment = std::vector<std::string>;

// The environment of this process with `changes` ("NAME=value" sets, "NAME" removes).
inline Environment environmentWith(const std::vector<std::string>& changes)
{
    Environment env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        env.erase(std::remove_if(env.begin(), env.end(),
                      [&](const std::string& v) {
                          return v.compare(0, name.size() + 1, name + "=") == 0;
                      }),
            env.end());
        if (change.find('=') != std::string::npos)
            env.push_back(change);
    }
    return env;
}

// Runs this program again (/proc/self/exe) with `args` (its name first), in this one's
// environment with `changes` (as environmentWith takes them); whether it ended with the exit
// status 0.
inline bool runSelf(std::vector<std::string> args, const std::vector<std::string>& changes)
{
    Environment env = environmentWith(changes);
    auto argv = pointers(args);
    auto envp = pointers(env);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An Xvfb server of the given screen size on the display number given; ended by the
// destructor. display() is empty when it did not start (for example when that display number
// is in use).
class Xvfb
{
public:
    Xvfb(int number, const std::string& size)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args { "Xvfb", ":" + std::to_string(number), "-displayfd", fd,
            "-screen", "0", size + "x24", "-nolisten", "tcp" };
        auto argv = pointers(args);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string reported;
        char c = 0;
        pollfd p { fds[0], POLLIN, 0 };
        while (pid_ && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            reported += c;
        close(fds[0]);
        if (!reported.empty())
            display_ = ":" + reported;
    }
    ~Xvfb()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};
