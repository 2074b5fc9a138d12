// Starting the video on a display that does not answer: the start asks again a few times,
// then fails with SDL's own reason rather than waiting on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "TestWindow.h"

namespace windowtest {
namespace {

// Points DISPLAY somewhere else for the length of a test.
class DisplayVariable {
public:
    explicit DisplayVariable(const std::string& value) {
        if (const char* old = std::getenv("DISPLAY")) old_ = old;
        ::setenv("DISPLAY", value.c_str(), 1);
    }
    ~DisplayVariable() {
        if (old_) {
            ::setenv("DISPLAY", old_->c_str(), 1);
        } else {
            ::unsetenv("DISPLAY");
        }
    }
    DisplayVariable(const DisplayVariable&) = delete;
    DisplayVariable& operator=(const DisplayVariable&) = delete;

private:
    std::optional<std::string> old_;
};

// A display number no server listens on: past any a virtual display picks for itself, and
// checked for a lock file.
std::string absentDisplay() {
    for (int number = 900 + static_cast<int>(::getpid() % 50); number < 1100; ++number) {
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (::access(lock.c_str(), F_OK) != 0 && ::access(socket.c_str(), F_OK) != 0) {
            return ":" + std::to_string(number);
        }
    }
    return ":1099";
}

TEST(VideoStart, ADisplayThatNeverAnswersFailsWithTheReasonAfterAskingAgain) {
    const std::string absent = absentDisplay();
    DisplayVariable display(absent);
    // The terminal's lines (the refusals are warnings) go to standard error.
    ::testing::internal::CaptureStderr();
    std::string reason;
    try {
        TestWindow window(320, 480, 1);
    } catch (const std::runtime_error& error) {
        reason = error.what();
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(reason.find("cannot start SDL video"), std::string::npos) << reason;
    EXPECT_NE(printed.find("video: display " + absent + " refused"), std::string::npos) << printed;
    EXPECT_NE(printed.find("trying again"), std::string::npos) << printed;
}

TEST(VideoStart, TheDisplayOfTheRunOpensAtOnce) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_NE(display, nullptr);
    // The terminal's lines (the refusals are warnings) go to standard error.
    ::testing::internal::CaptureStderr();
    TestWindow window(320, 480, 1);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find(std::string("video: display ") + display + " refused"), std::string::npos) << printed;
}

}  // namespace
}  // namespace windowtest
