// The log: the terminal shows warnings and errors (every line when verbose), the run's file
// in the player's folder holds every line, the last runs' files are kept and none grows
// without end; lines stay whole when two threads write at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/Driver.h"

namespace {

namespace fs = std::filesystem;
using engine::Logger;
using engine::LogOutput;
using engine::Severity;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

class LogFile : public ::testing::Test {
protected:
    boxing::testkit::ScratchFolder dir{"engine-test"};
    std::ostringstream terminal;
    std::shared_ptr<LogOutput> output = std::make_shared<LogOutput>(&terminal);
    Logger log{output};

    std::vector<std::string> fileLines(const std::string& name = LogOutput::fileName) {
        output->flush();
        return linesOf(enginetest::readText(dir.path() / name));
    }
    void writeOneOfEach() {
        log.line("plain news");
        log.warn("a warning");
        log.error("an error");
    }
};

TEST_F(LogFile, TheTerminalShowsWarningsAndErrorsAndTheFileEveryLine) {
    output->holdLinesForFile();
    struct Case {
        const char* what;
        bool verbose;
        std::vector<std::string> onTerminal;
    };
    for (const Case& c : {Case{"quiet", false, {"a warning", "an error"}},
                          Case{"verbose", true, {"plain news", "a warning", "an error"}}}) {
        SCOPED_TRACE(c.what);
        terminal.str("");
        output->setVerbose(c.verbose);
        writeOneOfEach();
        output->flush();
        EXPECT_EQ(linesOf(terminal.str()), c.onTerminal);
    }
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"plain news", "a warning", "an error", "plain news", "a warning",
                                                     "an error"}))
        << "the lines from before the file was opened are in it too";
}

TEST_F(LogFile, TheAnnouncedLineReachesTheTerminalAndTheFile) {
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    output->announce("the log is here");
    log.line("plain news");
    EXPECT_EQ(linesOf(terminal.str()), (std::vector<std::string>{"the log is here"}));
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"the log is here", "plain news"}));
}

TEST_F(LogFile, EachRunStartsAFileAndTheThreeBeforeAreKept) {
    for (int run = 1; run <= 5; ++run) {
        LogOutput runOutput;
        ASSERT_FALSE(runOutput.openFile(dir.path()).path.empty());
        runOutput.write(Severity::Info, "run " + std::to_string(run));
        runOutput.flush();
    }
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"run 5"}));
    EXPECT_EQ(fileLines("boxing.1.log"), (std::vector<std::string>{"run 4"}));
    EXPECT_EQ(fileLines("boxing.2.log"), (std::vector<std::string>{"run 3"}));
    EXPECT_EQ(fileLines("boxing.3.log"), (std::vector<std::string>{"run 2"}));
    EXPECT_FALSE(fs::exists(dir.path() / "boxing.4.log"));
}

TEST_F(LogFile, PastItsCapAFileTakesOnlyWarningsAndErrors) {
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    const std::string news(99, 'n');
    const std::size_t fill = LogOutput::maxFileBytes / (news.size() + 1);
    for (std::size_t i = 0; i < fill + 100; ++i) log.line(news);
    log.warn("a warning past the cap");
    output->flush();
    EXPECT_LE(fs::file_size(dir.path() / LogOutput::fileName), LogOutput::maxFileBytes + 200);
    const auto lines = fileLines();
    ASSERT_GE(lines.size(), 2U);
    EXPECT_NE(lines[lines.size() - 2].find("takes only warnings and errors"), std::string::npos) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back(), "a warning past the cap");
}

TEST_F(LogFile, WithoutAFileToWaitForNoLineIsHeld) {
    log.line("not held");
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    log.line("written");
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"written"}));
}

TEST_F(LogFile, AFolderThatCannotTakeTheFileSaysWhy) {
    output->holdLinesForFile();
    log.line("held for nothing");
    const auto opened = output->openFile(dir.path() / "no such folder");
    EXPECT_TRUE(opened.path.empty());
    EXPECT_NE(opened.failure.find("cannot write"), std::string::npos) << opened.failure;
    log.warn("still shown");
    EXPECT_EQ(linesOf(terminal.str()), (std::vector<std::string>{"still shown"}));
}

TEST_F(LogFile, TheEngineFlushesItsLinesWithEachFrameAndWhenItEnds) {
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    {
        engine::headless::Driver driver;
        auto& engine = driver.engine();
        engine.log().sendTo(output);
        engine.log().line("first");
        engine.render();
        EXPECT_EQ(linesOf(enginetest::readText(dir.path() / LogOutput::fileName)), (std::vector<std::string>{"first"}));
        engine.log().line("last words");
    }
    EXPECT_EQ(linesOf(enginetest::readText(dir.path() / LogOutput::fileName)),
              (std::vector<std::string>{"first", "last words"}));
}

TEST_F(LogFile, KeptLinesHoldEveryLineWithItsSeverity) {
    log.keepLines(true);
    writeOneOfEach();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"plain news", "a warning", "an error"}));
    EXPECT_EQ(log.severityOf("plain"), Severity::Info);
    EXPECT_EQ(log.severityOf("warning"), Severity::Warning);
    EXPECT_EQ(log.severityOf("error"), Severity::Error);
    EXPECT_FALSE(log.severityOf("nothing like it"));
}

TEST_F(LogFile, LinesFromTwoThreadsStayWhole) {
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    log.keepLines(true);
    constexpr int perThread = 2000;
    const auto write = [this](const std::string& text) {
        for (int i = 0; i < perThread; ++i) log.warn(text);
    };
    std::thread saver(write, std::string(40, 's'));
    write(std::string(40, 'g'));
    saver.join();
    for (const auto& lines : {linesOf(terminal.str()), fileLines()}) {
        ASSERT_EQ(lines.size(), 2U * perThread);
        for (const auto& line : lines) {
            EXPECT_TRUE(line == std::string(40, 's') || line == std::string(40, 'g')) << "a torn line: " << line;
        }
    }
    EXPECT_EQ(log.lines().size(), 2U * perThread);
}

}  // namespace
