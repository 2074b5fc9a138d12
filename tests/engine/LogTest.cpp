// The console log: whole lines in order, handed to the system once a frame rather than
// once a line, and whole even when two threads write at once.

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/Driver.h"

namespace {

// Standard output for one test: keeps what was written and counts the flushes.
class CapturedOutput : public std::stringbuf {
public:
    // Swaps this buffer in for the one std::cout was using and keeps the old one, so every write
    // to std::cout lands here for as long as the object lives.
    CapturedOutput() : before_(std::cout.rdbuf(this)) {}
    // Without this, std::cout would go on writing into a destroyed buffer.
    ~CapturedOutput() override { std::cout.rdbuf(before_); }
    // A copy would hold the same saved buffer and put it back when it died, ending the capture
    // early.
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    int flushes() const { return flushes_; }
    // Splits on newlines: "a\nb\n" gives two lines, as the final newline adds no empty one.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream in(str());
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }

protected:
    // std::flush and std::endl reach a buffer through this call, a plain newline does not, so the
    // count is of real flushes.
    int sync() override {
        ++flushes_;
        return std::stringbuf::sync();
    }

private:
    std::streambuf* before_;
    int flushes_ = 0;
};

TEST(Log, LinesGoOutInOrderAndAreFlushedWithTheFrame) {
    engine::headless::Driver driver;
    // Made before the capture, so nothing written while the engine starts is counted.
    CapturedOutput output;
    auto& engine = driver.engine();
    engine.log().line("first");
    engine.log().line("second");
    EXPECT_EQ(output.flushes(), 0) << "a line is not flushed on its own";
    EXPECT_EQ(output.lines(), (std::vector<std::string>{"first", "second"}));

    engine.render();
    EXPECT_EQ(output.flushes(), 1) << "the frame hands its lines over";
    EXPECT_TRUE(engine.log().contains("second"));
}

TEST(Log, AnEngineShutDownFlushesWhatItsFramesDidNot) {
    // Made before the driver here, so that it outlives the engine and sees the shutdown's output.
    CapturedOutput output;
    {
        engine::headless::Driver driver;
        driver.engine().log().line("last words");
        EXPECT_EQ(output.flushes(), 0);
    }
    EXPECT_GE(output.flushes(), 1);
    EXPECT_EQ(output.lines().back(), "last words");
}

TEST(Log, LinesFromTwoThreadsStayWhole) {
    CapturedOutput output;
    engine::Logger log;
    log.keepLines(true);
    constexpr int perThread = 2000;
    const auto write = [&log](const std::string& text) {
        for (int i = 0; i < perThread; ++i) log.line(text);
    };
    std::thread saver(write, std::string(40, 's'));
    write(std::string(40, 'g'));
    saver.join();
    const auto lines = output.lines();
    // 2 x 2000 = 4000: two lines run together on one row would lower the count.
    ASSERT_EQ(lines.size(), 2U * perThread);
    for (const auto& line : lines) {
        EXPECT_TRUE(line == std::string(40, 's') || line == std::string(40, 'g')) << "a torn line: " << line;
    }
    EXPECT_EQ(log.lines().size(), 2U * perThread);
}

}  // namespace
