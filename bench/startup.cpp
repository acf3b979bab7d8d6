// Start-up of the whole program, from launch to its first painted cover screen, against a
// minimal Qt Widgets window (bench_minimal_window) built in the same tree with the same fonts.
// Both are launched alternately (ABBA), several times, under Qt's offscreen platform and under
// an Xvfb server that this program starts and ends; each ends right after its first paint
// (MOJIPIYO_BENCH_EXIT_AFTER_PAINT=1) and reports when that was. Prints the medians and their
// ratio, and the peak resident memory of each with its ratio.
//   bench_startup [runs]      (default 15 runs of each program on each platform)

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include "machine.h"

#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Run {
    double paintMs = 0;  // launch to the end of the first paint
    double exitMs = 0;   // launch to the end of the process
    double peakRssMb = 0;
};

using Environment = std::vector<std::string>;

// The environment of this process with `changes` ("NAME=value" sets, "NAME" removes).
Environment environmentWith(const std::vector<std::string>& changes)
{
    Environment env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        env.erase(std::remove_if(env.begin(), env.end(),
                                 [&](const std::string& v) { return v.compare(0, name.size() + 1, name + "=") == 0; }),
                  env.end());
        if (change.find('=') != std::string::npos)
            env.push_back(change);
    }
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> p;
    for (std::string& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// Launches `exe` and waits for its first-paint line and its end (at most 30 s).
std::optional<Run> launch(const std::string& exe, Environment env)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{exe};
    auto argv = pointers(args);
    auto envp = pointers(env);
    pid_t pid = 0;
    const long long start = nowNs();
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "startup: cannot start %s: %s\n", exe.c_str(), std::strerror(spawned));
        return std::nullopt;
    }
    std::string output;
    const long long deadline = start + 30'000'000'000LL;
    for (;;) {
        pollfd p{out[0], POLLIN, 0};
        const int left = int(std::max(0LL, (deadline - nowNs()) / 1'000'000));
        if (poll(&p, 1, left) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        char buffer[512];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, size_t(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const long long end = nowNs();
    const size_t at = output.find("first-paint-ns ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup: %s did not report its first paint (status %d)\n", exe.c_str(), status);
        return std::nullopt;
    }
    const long long painted = std::atoll(output.c_str() + at + std::strlen("first-paint-ns "));
    return Run{double(painted - start) / 1e6, double(end - start) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

// An Xvfb server on a display number it chooses itself; ended by the destructor.
class Xvfb {
public:
    Xvfb()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x800x24", "-nolisten", "tcp"};
        auto argv = pointers(args);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        char c = 0;
        pollfd p{fds[0], POLLIN, 0};
        while (pid_ && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            display_ = ":" + number;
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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series {
    std::vector<double> paint, exit, rss;
    void add(const Run& r)
    {
        paint.push_back(r.paintMs);
        exit.push_back(r.exitMs);
        rss.push_back(r.peakRssMb);
    }
};

// Runs both programs `runs` times each in ABBA order; false when a run failed.
bool measure(const char* platform, const Environment& env, int runs)
{
    Series program, minimal;
    // One start of each first: the program's first start fills its per-user folder, and the
    // font caches are warm for both afterwards.
    if (!launch(MOJIPIYO_PROGRAM, env) || !launch(MOJIPIYO_MINIMAL_WINDOW, env))
        return false;
    for (int i = 0; i < runs; ++i) {
        const bool programFirst = i % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            const bool isProgram = (k == 0) == programFirst;
            const auto run = launch(isProgram ? MOJIPIYO_PROGRAM : MOJIPIYO_MINIMAL_WINDOW, env);
            if (!run)
                return false;
            (isProgram ? program : minimal).add(*run);
        }
    }
    const double tp = median(program.paint), tm = median(minimal.paint);
    const double ep = median(program.exit), em = median(minimal.exit);
    const double mp = median(program.rss), mm = median(minimal.rss);
    std::printf("%-10s first paint: program %7.1f ms, minimal window %7.1f ms, ratio %.2f (target 1.5: %s)\n",
                platform, tp, tm, tp / tm, tp / tm <= 1.5 ? "met" : "NOT met");
    std::printf("%-10s to its end:  program %7.1f ms, minimal window %7.1f ms\n", "", ep, em);
    std::printf("%-10s peak RSS:    program %7.1f MB, minimal window %7.1f MB, ratio %.2f (target 1.3: %s)\n",
                "", mp, mm, mp / mm, mp / mm <= 1.3 ? "met" : "NOT met");
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    char folder[] = "/tmp/mojipiyo-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("startup: mkdtemp");
        return 1;
    }
    const std::string home = folder;
    std::printf("machine: %u CPUs, %s\n", std::thread::hardware_concurrency(), cpuModel().c_str());
    std::printf("medians of %d runs each, alternating; per-user files in %s\n", runs, folder);

    const std::vector<std::string> common{"MOJIPIYO_BENCH_EXIT_AFTER_PAINT=1", "XDG_DATA_HOME=" + home + "/data",
                                          "XDG_CONFIG_HOME=" + home + "/config",
                                          "XDG_RUNTIME_DIR=" + home, "WAYLAND_DISPLAY"};
    bool ok = true;
    {
        auto changes = common;
        changes.push_back("QT_QPA_PLATFORM=offscreen");
        ok = measure("offscreen", environmentWith(changes), runs) && ok;
    }
    {
        Xvfb server;
        if (server.display().empty()) {
            std::printf("xvfb       not measured: Xvfb did not start\n");
        } else {
            auto changes = common;
            changes.push_back("QT_QPA_PLATFORM");
            changes.push_back("DISPLAY=" + server.display());
            ok = measure("xvfb", environmentWith(changes), runs) && ok;
        }
    }
    std::string remove = "rm -rf '" + home + "'";
    if (std::system(remove.c_str()) != 0)
        std::fprintf(stderr, "startup: could not remove %s\n", folder);
    return ok ? 0 : 1;
}
