// Start-up of the whole program, from launch to its first painted cover screen, against a
// plain one-label window (bench_minimal_window: a main window with one label in the default
// font, Qt Widgets only) built in the same tree. Both are launched alternately (ABBA), several
// times, under Qt's offscreen platform and under Xvfb servers of 800 x 600, 1280 x 800,
// 1920 x 1080 and 3840 x 2160 at QT_SCALE_FACTOR=2, each started by this program on a display
// number of its own and ended; each launch ends right after its first paint
// (MOJIPIYO_BENCH_EXIT_AFTER_PAINT=1) and reports when that was. Prints the medians and their
// ratio, and the peak resident memory of each with its ratio; then the program's start with
// 1 000 and 10 000 sets in its save location against its start with 10 sets (offscreen).
//   bench_startup [runs] [display]   (default 15 runs of each program on each platform;
//                                    display number default 97, or MOJIPIYO_BENCH_DISPLAY)

#include "machine.h"
#include "xvfb.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>

#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

long long nowNs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Run {
    double paintMs = 0; // launch to the end of the first paint
    double exitMs = 0; // launch to the end of the process
    double peakRssMb = 0;
};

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
    std::vector<std::string> args { exe };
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
        pollfd p { out[0], POLLIN, 0 };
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
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    const long long end = nowNs();
    const size_t at = output.find("first-paint-ns ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup: %s did not report its first paint (status %d)\n",
            exe.c_str(), status);
        return std::nullopt;
    }
    const long long painted = std::atoll(output.c_str() + at + std::strlen("first-paint-ns "));
    return Run { double(painted - start) / 1e6, double(end - start) / 1e6,
        double(usage.ru_maxrss) / 1024.0 };
}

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

struct Medians {
    double paint = 0, exit = 0, rss = 0;
};

Medians mediansOf(const Series& s)
{
    return { median(s.paint), median(s.exit), median(s.rss) };
}

// Launches the programs `runs` times each, in turn (the order rotating every run); empty
// when a launch failed. One start of each first, not counted: the program's first start fills
// its per-user folder, and the font caches are warm for all afterwards.
std::vector<Medians> measureAll(
    const std::vector<std::string>& programs, const std::vector<Environment>& envs, int runs)
{
    const size_t n = programs.size();
    std::vector<Series> series(n);
    for (size_t k = 0; k < n; ++k)
        if (!launch(programs[k], envs[k]))
            return {};
    for (int i = 0; i < runs; ++i) {
        for (size_t j = 0; j < n; ++j) {
            const size_t k
                = (i % 2 == 0) ? (j + size_t(i / 2)) % n : (n - 1 - j + size_t(i / 2)) % n;
            const auto run = launch(programs[k], envs[k]);
            if (!run)
                return {};
            series[k].add(*run);
        }
    }
    std::vector<Medians> result;
    for (const Series& s : series)
        result.push_back(mediansOf(s));
    return result;
}

const char* met(double ratio, double target)
{
    return ratio <= target ? "met" : "NOT met";
}

// The program against the plain window on one platform; false when a launch failed.
bool measure(const std::string& platform, const Environment& env, int runs, double timeTarget)
{
    const auto m = measureAll({ MOJIPIYO_PROGRAM, MOJIPIYO_MINIMAL_WINDOW }, { env, env }, runs);
    if (m.empty())
        return false;
    const Medians& p = m[0];
    const Medians& w = m[1];
    std::printf("%-16s first paint: program %7.1f ms, plain window %7.1f ms, ratio %.2f (target "
                "%.1f: %s)\n",
        platform.c_str(), p.paint, w.paint, p.paint / w.paint, timeTarget,
        met(p.paint / w.paint, timeTarget));
    std::printf("%-16s to its end:  program %7.1f ms, plain window %7.1f ms\n", "", p.exit, w.exit);
    std::printf(
        "%-16s peak RSS:    program %7.1f MB, plain window %7.1f MB, ratio %.2f (target 1.2: %s)\n",
        "", p.rss, w.rss, p.rss / w.rss, met(p.rss / w.rss, 1.2));
    std::fflush(stdout);
    return true;
}

// The number of set files (*.ka1) in `folder`.
int countSets(const std::string& folder)
{
    int sets = 0;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            sets += name.size() > 4 && name.compare(name.size() - 4, 4, ".ka1") == 0 ? 1 : 0;
        }
        closedir(dir);
    }
    return sets;
}

// Adds copies of the first set of `folder` (as "1かず.ka1", "2かず.ka1", ..., leaving the names
// already there alone) until the folder holds `total` sets.
bool addSets(const std::string& folder, int total)
{
    std::string set;
    {
        FILE* in = std::fopen((folder + "/1かず.ka1").c_str(), "rb");
        if (!in)
            return false;
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            set.append(buffer, n);
        std::fclose(in);
    }
    int sets = countSets(folder);
    for (int i = 1; sets < total; ++i) {
        const std::string path = folder + "/" + std::to_string(i) + "かず.ka1";
        if (access(path.c_str(), F_OK) == 0)
            continue;
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out)
            return false;
        std::fwrite(set.data(), 1, set.size(), out);
        std::fclose(out);
        ++sets;
    }
    return countSets(folder) == total;
}

// The program's start with 10, 1 000 and 10 000 sets in its save location (offscreen).
bool measureSets(const std::string& home, const Environment& base, int runs)
{
    std::vector<Environment> envs;
    for (int sets : { 10, 1000, 10000 }) {
        const std::string data = home + "/sets" + std::to_string(sets);
        Environment env = base;
        env.push_back("XDG_DATA_HOME=" + data);
        env.push_back("XDG_CONFIG_HOME=" + data + "/config");
        // The first start copies the shipped sets; the folder then gets its fixture.
        if (!launch(MOJIPIYO_PROGRAM, env) || !addSets(data + "/mojipiyo", sets))
            return false;
        envs.push_back(env);
    }
    const auto m = measureAll({ MOJIPIYO_PROGRAM, MOJIPIYO_PROGRAM, MOJIPIYO_PROGRAM }, envs, runs);
    if (m.empty())
        return false;
    std::printf("%-16s first paint with    10 sets %7.1f ms\n", "sets, offscreen", m[0].paint);
    std::printf("%-16s first paint with  1000 sets %7.1f ms, ratio %.2f\n", "", m[1].paint,
        m[1].paint / m[0].paint);
    std::printf("%-16s first paint with 10000 sets %7.1f ms, ratio %.2f (target 1.3: %s)\n", "",
        m[2].paint, m[2].paint / m[0].paint, met(m[2].paint / m[0].paint, 1.3));
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const char* pinned = std::getenv("MOJIPIYO_BENCH_DISPLAY");
    const int display = argc > 2 ? std::atoi(argv[2]) : pinned && *pinned ? std::atoi(pinned) : 97;
    char folder[] = "/tmp/mojipiyo-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("startup: mkdtemp");
        return 1;
    }
    const std::string home = folder;
    printMachine();
    std::printf("medians of %d runs each, alternating; per-user files in %s; Xvfb on display :%d\n",
        runs, folder, display);

    const std::vector<std::string> common { "MOJIPIYO_BENCH_EXIT_AFTER_PAINT=1",
        "XDG_DATA_HOME=" + home + "/data", "XDG_CONFIG_HOME=" + home + "/config",
        "XDG_RUNTIME_DIR=" + home, "WAYLAND_DISPLAY", "QT_SCALE_FACTOR" };
    bool ok = true;
    {
        auto changes = common;
        changes.push_back("QT_QPA_PLATFORM=offscreen");
        ok = measure("offscreen", environmentWith(changes), runs, 1.5) && ok;
    }
    for (const auto& [size, scale] : std::vector<std::pair<std::string, std::string>> {
             { "800x600", "" }, { "1280x800", "" }, { "1920x1080", "" }, { "3840x2160", "2" } }) {
        Xvfb server(display, size);
        const std::string label = "xvfb " + size + (scale.empty() ? "" : "@" + scale);
        if (server.display().empty()) {
            std::printf(
                "%-16s not measured: Xvfb did not start on display :%d\n", label.c_str(), display);
            ok = false;
            continue;
        }
        auto changes = common;
        changes.push_back("QT_QPA_PLATFORM");
        changes.push_back("DISPLAY=" + server.display());
        if (!scale.empty())
            changes.push_back("QT_SCALE_FACTOR=" + scale);
        ok = measure(label, environmentWith(changes), runs, 1.3) && ok;
    }
    {
        auto changes = common;
        changes.push_back("QT_QPA_PLATFORM=offscreen");
        changes.push_back("XDG_DATA_HOME");
        changes.push_back("XDG_CONFIG_HOME");
        ok = measureSets(home, environmentWith(changes), runs) && ok;
    }
    std::string remove = "rm -rf '" + home + "'";
    if (std::system(remove.c_str()) != 0)
        std::fprintf(stderr, "startup: could not remove %s\n", folder);
    return ok ? 0 : 1;
}
