#pragma once
// The programs the journey runs: a private virtual X display, the game, and xdotool for
// the real mouse and keyboard events. Every child is ended (by its own id) when its owner
// goes.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

using Environment = std::vector<std::pair<std::string, std::string>>;

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts args[0] (looked up on PATH) with extra environment; its output goes to `log`
    // (or nowhere). `keepFd`, when set, is handed to the child as descriptor 3.
    bool start(const std::vector<std::string>& args, const Environment& env, const std::filesystem::path& log,
               int keepFd = -1);
    bool running();
    // Waits for the child to end by itself; its exit status, or nothing after the timeout.
    std::optional<int> waitFor(std::chrono::milliseconds timeout);
    void stop();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct CommandResult {
    int status = -1;  // -1: did not finish in time or could not start
    std::string output;
};

// Runs a short command to its end and gives its standard output.
CommandResult runCommand(const std::vector<std::string>& args, const Environment& env,
                         std::chrono::milliseconds timeout);

bool onPath(const std::string& program);

// Xvfb on a display number it picks itself (-displayfd), so several can start at once, and
// that never resets between clients (-noreset).
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    bool start(const std::filesystem::path& log);
    const std::string& display() const { return display_; }  // ":N"

private:
    ChildProcess server_;
    std::string display_;
};

// Real input through the X server (the XTEST extension), as a user's mouse and keyboard.
class Xdo {
public:
    explicit Xdo(std::string display) : display_(std::move(display)) {}
    // The window whose title is exactly `title`, waited for.
    std::optional<std::string> waitForWindow(const std::string& title, std::chrono::milliseconds timeout);
    bool click(const std::string& window, int x, int y);
    bool key(const std::string& window, const std::string& keyName);

private:
    CommandResult run(const std::vector<std::string>& args);
    std::string display_;
};

}  // namespace e2e
