/*
 * Starts child programs with fork and exec in two ways. ChildProcess keeps a long-running one in
 * its own process group, reaps it by polling and ends it on stop(), while runCommand runs a short
 * one to its end and collects its standard output through a pipe. VirtualDisplay starts its server
 * the first way and must read the display number before display() is of use; Xdo sends its xdotool
 * calls the second way, with DISPLAY set to that value. Waiting is measured against steady_clock
 * deadlines, so changes to the system time don't disturb it.
 */
#include "Processes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// The array borrows the strings of `args`, so these must stay alive and unchanged until the exec.
// execvp finds the end of the list by the closing null pointer.
std::vector<char*> argvOf(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Runs only in a forked child. The pairs in `env` are added to the inherited environment and
// replace equal names. If the exec fails, _exit leaves without running the parent's exit handlers
// or flushing copied stdio buffers, so a missing program shows up as status 127 and not as a
// failed start.
[[noreturn]] void execChild(const std::vector<std::string>& args, const Environment& env)
{
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    auto argv = argvOf(args);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

}  // namespace

bool ChildProcess::start(const std::vector<std::string>& args, const Environment& env,
                         const std::filesystem::path& log, int keepFd)
{
    // Ends a former child first, so that its pid isn't overwritten while it still runs; clearing
    // the status keeps waitFor from reporting the old child's result.
    stop();
    status_.reset();
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::setpgid(0, 0);  // its own group, so that stopping it reaches what it started
        const int out = log.empty() ? ::open("/dev/null", O_WRONLY)
                                    : ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        const int in = ::open("/dev/null", O_RDONLY);
        if (in >= 0) ::dup2(in, 0);
        // This comes after the redirections because one of the opens may itself have been given
        // descriptor 3. Its copies on 0, 1 and 2 exist by now, so replacing it loses nothing.
        if (keepFd >= 0 && keepFd != 3) ::dup2(keepFd, 3);
        execChild(args, env);
    }
    pid_ = pid;
    return true;
}

bool ChildProcess::running()
{
    if (pid_ < 0) return false;
    int status = 0;
    // WNOHANG makes this a poll: 0 comes back while the child lives, its pid once it has ended and
    // been reaped.
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
        // An exit code is kept as it is, and death by a signal becomes 128 plus its number, so
        // SIGTERM (15) gives 143. The pid is forgotten at once because the system may give a
        // reaped number to another process.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = -1;
        return false;
    }
    return true;
}

// The status is stored by running() when it reaps the child, so a child that ended earlier is
// answered at once. Without any child started the result is empty, just as after a timeout.
std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (running()) {
        if (Clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

// The negative pid signals the whole group the child opened with setpgid, so its own children get
// the signal too. The group has three seconds to end on SIGTERM before SIGKILL follows, and the
// waits also reap the child.
void ChildProcess::stop()
{
    if (!running()) return;
    ::kill(-pid_, SIGTERM);
    if (!waitFor(std::chrono::milliseconds(3000))) {
        ::kill(-pid_, SIGKILL);
        waitFor(std::chrono::milliseconds(3000));
    }
}

CommandResult runCommand(const std::vector<std::string>& args, const Environment& env,
                         std::chrono::milliseconds timeout)
{
    CommandResult result;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return result;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return result;
    }
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 2);
        }
        ::close(pipeFds[0]);
        execChild(args, env);
    }
    ::close(pipeFds[1]);
    // With the parent's write end closed, read returns 0 once every other holder of that end has
    // closed it. This end of file, not the child's exit, ends the loop below.
    const auto deadline = Clock::now() + timeout;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd p{pipeFds[0], POLLIN, 0};
        // Waiting only for the time left keeps a silent child from blocking the read past the
        // deadline.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) break;
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    // Output may end just before the deadline, so the child gets half a second more to exit: with
    // a timeout of 10 s it is killed after about 10.5 s.
    while (Clock::now() < deadline + std::chrono::milliseconds(500)) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    // Output read before the kill stays in the result, so callers must look at the status to tell
    // a cut-off run from a full one.
    result.status = -1;
    return result;
}

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

bool VirtualDisplay::start(const std::filesystem::path& log)
{
    int fds[2];
    if (::pipe(fds) != 0) return false;
    // The server writes its display number to descriptor 3 once it listens.
    // -noreset: the server stays as it is when its last client leaves (each xdotool call is
    // a client), so a client arriving just then is not refused during a reset.
    const bool started = server_.start(
        {"Xvfb", "-displayfd", "3", "-screen", "0", "2048x2048x24", "-nolisten", "tcp", "-noreset"}, {}, log, fds[1]);
    ::close(fds[1]);
    if (!started) {
        ::close(fds[0]);
        return false;
    }
    std::string number;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    // The number may arrive in pieces, so only the newline marks it as complete: "99\n" becomes
    // ":99".
    while (Clock::now() < deadline && number.find('\n') == std::string::npos) {
        pollfd p{fds[0], POLLIN, 0};
        // The short poll lets the loop notice within about 200 ms that the server has died,
        // instead of sitting out the 20 seconds.
        if (::poll(&p, 1, 200) > 0) {
            char buffer[32];
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            number.append(buffer, static_cast<std::size_t>(n));
        } else if (!server_.running()) {
            break;
        }
    }
    ::close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) return false;
    display_ = ":" + number;
    return true;
}

CommandResult Xdo::run(const std::vector<std::string>& args)
{
    std::vector<std::string> full{"xdotool"};
    full.insert(full.end(), args.begin(), args.end());
    return runCommand(full, {{"DISPLAY", display_}}, std::chrono::seconds(10));
}

std::optional<std::string> Xdo::waitForWindow(const std::string& title, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        // xdotool takes the name as a regular expression; the anchors keep out windows whose title
        // merely contains the wanted one. If several match, the last id listed is used.
        const CommandResult found = run({"search", "--onlyvisible", "--name", "^" + title + "$"});
        std::stringstream lines(found.output);
        std::string id;
        std::string last;
        while (std::getline(lines, id)) {
            if (!id.empty()) last = id;
        }
        if (found.status == 0 && !last.empty()) return last;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return std::nullopt;
}

bool Xdo::click(const std::string& window, int x, int y)
{
    // Move onto the point, press, hold a moment, let go: one tap of a finger.
    return run({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "sleep", "0.05", "mousedown",
                "1", "sleep", "0.08", "mouseup", "1"})
               .status == 0;
}

bool Xdo::key(const std::string& window, const std::string& keyName)
{
    // Keys go where the pointer is (no window manager runs): keep it inside the window.
    run({"mousemove", "--window", window, "1", "1"});
    return run({"key", keyName}).status == 0;
}

}  // namespace e2e

