// Start-up of the program side by side with a minimal Qt Widgets program
// (first_paint/minimal_window.cpp): time from process start to the first paint of the first
// window (the title screen), and the peak memory and processor time up to then. Each iteration
// starts the program, the minimal window and the minimal window with a line of text, in an order
// that turns from one iteration to the next, so that the machine's load weighs on all alike. A
// reporter preloaded into each child (first_paint/first_paint_reporter.cpp) writes the moment of
// the first paint to file descriptor 3 and ends the child; peak memory and processor time come
// from wait4(). The counters are medians over the iterations, and the ratios of the program's
// medians to the minimal window's.
//
// Every platform is measured that can run here: offscreen always, xcb when DISPLAY is set
// (script/bench gives each benchmark program an Xvfb display when there is none).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_main.h"

extern char** environ;

namespace {

// One child's figures.
struct Sample {
    double paintMs = 0;  // process start to the first paint
    double peakMB = 0;   // peak resident memory up to then
    double cpuMs = 0;    // user and system time up to then
};

struct Child {
    const char* name;
    std::vector<std::string> argv;
};

long long MonotonicNanos() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The children's environment: this one's, with a platform, the reporter preloaded, and empty
// private folders for settings and data so that every run starts from the same state.
class ChildEnvironment {
public:
    explicit ChildEnvironment(const std::string& platform) {
        char folderTemplate[] = "/tmp/quorvane-startup-XXXXXX";
        if (mkdtemp(folderTemplate) == nullptr) {
            return;
        }
        folder_ = folderTemplate;
        const std::string runtime = folder_ + "/runtime";
        if (mkdir(runtime.c_str(), 0700) != 0) {
            return;
        }
        const std::array<std::pair<const char*, std::string>, 10> overrides{{
            {"QT_QPA_PLATFORM", platform},
            {"LD_PRELOAD", QUORVANE_FIRST_PAINT_REPORTER},
            {"HOME", folder_},
            {"XDG_CONFIG_HOME", folder_ + "/config"},
            {"XDG_DATA_HOME", folder_ + "/data"},
            {"XDG_CACHE_HOME", folder_ + "/cache"},
            {"XDG_STATE_HOME", folder_ + "/state"},
            {"XDG_RUNTIME_DIR", runtime},
            {"LANG", "C.UTF-8"},
            {"TZ", "UTC"},
        }};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            const bool overridden =
                std::any_of(overrides.begin(), overrides.end(), [&](const auto& override) {
                    return variable.starts_with(std::string(override.first) + "=");
                });
            if (!overridden && !variable.starts_with("LANGUAGE=") && !variable.starts_with("LC_")) {
                variables_.push_back(variable);
            }
        }
        for (const auto& [name, value] : overrides) {
            variables_.push_back(std::string(name) + "=" + value);
        }
        ready_ = true;
    }
    ~ChildEnvironment() {
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }
    ChildEnvironment(const ChildEnvironment&) = delete;
    ChildEnvironment& operator=(const ChildEnvironment&) = delete;

    bool ready() const { return ready_; }
    std::vector<char*> envp() {
        std::vector<char*> pointers;
        for (std::string& variable : variables_) {
            pointers.push_back(variable.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

private:
    std::string folder_;
    std::vector<std::string> variables_;
    bool ready_ = false;
};

// Starts `child` and waits for its report; nothing when it ends without one or takes longer than
// a minute.
std::optional<Sample> RunOnce(Child& child, ChildEnvironment& environment) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    std::vector<char*> argv;
    for (std::string& argument : child.argv) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp = environment.envp();

    const long long started = MonotonicNanos();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 3);  // dup2 clears close-on-exec on the copy
        execve(argv[0], argv.data(), envp.data());
        std::_Exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return std::nullopt;
    }
    std::string report;
    pollfd wait{.fd = fds[0], .events = POLLIN, .revents = 0};
    char buffer[64];
    while (report.find('\n') == std::string::npos && poll(&wait, 1, 60000) == 1) {
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        report.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    if (report.find('\n') == std::string::npos) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || report.find('\n') == std::string::npos) {
        return std::nullopt;
    }
    const long long painted = std::atoll(report.c_str());
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return Sample{.paintMs = static_cast<double>(painted - started) / 1e6,
                  .peakMB = static_cast<double>(usage.ru_maxrss) / 1024.0,
                  .cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

void StartUp(benchmark::State& state, const std::string& platform) {
    ChildEnvironment environment(platform);
    if (!environment.ready()) {
        state.SkipWithError("no private folder for the children");
        return;
    }
    // The program first: its figures are the benchmark's time.
    std::array<Child, 3> children{{
        {"program", {QUORVANE_PROGRAM}},
        {"minimal", {QUORVANE_MINIMAL_WINDOW}},
        {"minimal_text", {QUORVANE_MINIMAL_WINDOW, "--text"}},
    }};
    std::array<std::vector<Sample>, 3> samples;
    for (Child& child : children) {  // one run each to warm the file cache
        if (!RunOnce(child, environment)) {
            state.SkipWithError((std::string(child.name) + " reported no first paint").c_str());
            return;
        }
    }
    std::size_t turn = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const std::size_t which = (turn + i) % children.size();
            const std::optional<Sample> sample = RunOnce(children[which], environment);
            if (!sample) {
                state.SkipWithError(
                    (std::string(children[which].name) + " reported no first paint").c_str());
                return;
            }
            samples[which].push_back(*sample);
            if (which == 0) {
                state.SetIterationTime(sample->paintMs / 1e3);
            }
        }
        ++turn;
    }
    const auto median = [&](std::size_t which, double Sample::*figure) {
        std::vector<double> values;
        for (const Sample& sample : samples[which]) {
            values.push_back(sample.*figure);
        }
        return Median(values);
    };
    for (std::size_t which = 0; which < children.size(); ++which) {
        const std::string name = children[which].name;
        state.counters[name + "_ms"] = median(which, &Sample::paintMs);
        state.counters[name + "_MB"] = median(which, &Sample::peakMB);
        state.counters[name + "_cpu_ms"] = median(which, &Sample::cpuMs);
    }
    state.counters["paint_ratio"] = median(0, &Sample::paintMs) / median(1, &Sample::paintMs);
    state.counters["memory_ratio"] = median(0, &Sample::peakMB) / median(1, &Sample::peakMB);
}

bool RegisterStartUp() {
    std::vector<std::string> platforms{"offscreen"};
    if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
        platforms.emplace_back("xcb");
    }
    for (const std::string& platform : platforms) {
        benchmark::RegisterBenchmark(("StartUp/" + platform).c_str(), StartUp, platform)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(21);
    }
    return true;
}

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    return {.setUp = RegisterStartUp};
}
