// The log: the terminal shows warnings and errors (every line when verbose), the run's file
// in the player's folder holds every line with its time, after the run's header; the last
// runs' files are kept and none grows without end; lines stay whole when two threads write
// at once; a full disk or a removed folder loses no more than it must.

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/Driver.h"

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Logger;
using engine::LogOutput;
using engine::Severity;

// A final newline adds no empty line: "a\nb\n" gives two entries and an empty text gives none.
// Blank lines in the middle are kept as empty strings, so they count in comparisons of size.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Whether the line starts with a time stamp, "[   1.234] ".
bool stamped(const std::string& line) {
    // Built once, on the first call. The whole line has to match, which is why the pattern ends by
    // taking any rest; exactly three decimals are required, and spaces may pad the seconds.
    static const std::regex stamp(R"(^\[ *[0-9]+\.[0-9]{3}\] .*)");
    return std::regex_match(line, stamp);
}

// The file's lines without their time stamps (a line without one is kept whole).
std::vector<std::string> withoutStamps(const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    // Only spaces, digits and a point can stand before the first "] " of a stamped line, so that
    // find lands on the stamp's end even if the text holds brackets too. "[   1.234] news" becomes
    // "news".
    for (const std::string& line : lines) result.push_back(stamped(line) ? line.substr(line.find("] ") + 2) : line);
    return result;
}

// A logger writing to one output, with a string stream as its terminal and a scratch folder for
// its files. No file is open at the start: each test opens it when it needs to, because what
// happens to lines logged earlier is part of what is tested.
class LogFile : public ::testing::Test {
protected:
    boxing::testkit::ScratchFolder dir{"engine-test"};
    // Declared before the output that is given its address, so it is destroyed after it; swapping
    // the two would leave the output with a dangling pointer.
    std::ostringstream terminal;
    std::shared_ptr<LogOutput> output = std::make_shared<LogOutput>(&terminal);
    Logger log{output};

    // Flushes first, since lines may still be waiting in the output. A test about when flushing
    // happens must read the file directly instead, or this call would hide a missing flush.
    std::vector<std::string> fileLines(const std::string& name = LogOutput::fileName) {
        output->flush();
        return withoutStamps(linesOf(enginetest::readText(dir.path() / name)));
    }
    void writeOneOfEach() {
        log.line("plain news");
        log.warn("a warning");
        log.error("an error");
    }
};

TEST_F(LogFile, TheTerminalShowsWarningsAndErrorsAndTheFileEveryLine) {
    // Has to come before the first line: lines logged without it, while no file is open, never
    // reach the file.
    output->holdLinesForFile();
    struct Case {
        const char* what;
        bool verbose;
        std::vector<std::string> onTerminal;
    };
    for (const Case& c : {Case{"quiet", false, {"a warning", "an error"}},
                          Case{"verbose", true, {"plain news", "a warning", "an error"}}}) {
        SCOPED_TRACE(c.what);
        // Empties the terminal between the cases so each compares only its own lines. The file
        // gets no such reset, hence the six lines expected below.
        terminal.str("");
        output->setVerbose(c.verbose);
        writeOneOfEach();
        output->flush();
        EXPECT_EQ(linesOf(terminal.str()), c.onTerminal);
    }
    // An empty path is how openFile reports failure.
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"plain news", "a warning", "an error", "plain news", "a warning",
                                                     "an error"}))
        << "the lines from before the file was opened are in it too";
}

TEST_F(LogFile, TheAnnouncedLineReachesTheTerminalAndTheFile) {
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    output->announce("the log is here");
    log.line("plain news");
    // The output is not verbose, so the plain line stays off the terminal while the announced one,
    // no warning either, is shown.
    EXPECT_EQ(linesOf(terminal.str()), (std::vector<std::string>{"the log is here"}));
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"the log is here", "plain news"}));
}

TEST_F(LogFile, EachRunStartsAFileAndTheThreeBeforeAreKept) {
    for (int run = 1; run <= 5; ++run) {
        // A fresh output for each pass, destroyed before the next opens its file, stands for one
        // run of the program. Each opening moves the older files up one number: at run 5, "run 4"
        // goes to boxing.1.log and "run 1" is dropped.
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
    // 99 characters and a newline make 100 bytes before any time stamp, so fill lines reach the
    // cap by text alone and the 100 extra ones surely pass it.
    const std::string news(99, 'n');
    const std::size_t fill = LogOutput::maxFileBytes / (news.size() + 1);
    for (std::size_t i = 0; i < fill + 100; ++i) log.line(news);
    log.warn("a warning past the cap");
    output->flush();
    // The 200 bytes of slack leave room for the notice about the cap and the warning written after
    // it.
    EXPECT_LE(fs::file_size(dir.path() / LogOutput::fileName), LogOutput::maxFileBytes + 200);
    const auto lines = fileLines();
    ASSERT_GE(lines.size(), 2U);
    // Being next to last shows that the notice stands after all the news that fitted and that no
    // further plain line followed it.
    EXPECT_NE(lines[lines.size() - 2].find("takes only warnings and errors"), std::string::npos) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back(), "a warning past the cap");
}

TEST_F(LogFile, WithoutAFileToWaitForNoLineIsHeld) {
    log.line("not held");
    // Opens the file without an earlier call to hold lines, so the line logged before it is gone
    // for good rather than written late.
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    log.line("written");
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"written"}));
}

TEST_F(LogFile, AFolderThatCannotTakeTheFileSaysWhy) {
    output->holdLinesForFile();
    log.line("held for nothing");
    // The folder does not exist and openFile does not make it, so the opening fails with a reason
    // in the result.
    const auto opened = output->openFile(dir.path() / "no such folder");
    EXPECT_TRUE(opened.path.empty());
    EXPECT_NE(opened.failure.find("cannot write"), std::string::npos) << opened.failure;
    log.warn("still shown");
    // The held line was plain news, so giving up on the file must not spill it onto the terminal;
    // warnings go on being shown.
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
        // Read without fileLines, whose own flush would make this pass even if render flushed
        // nothing.
        EXPECT_EQ(withoutStamps(linesOf(enginetest::readText(dir.path() / LogOutput::fileName))),
                  (std::vector<std::string>{"first"}));
        // No frame follows, so only the end of the engine at the closing brace can bring this line
        // to the file.
        engine.log().line("last words");
    }
    EXPECT_EQ(withoutStamps(linesOf(enginetest::readText(dir.path() / LogOutput::fileName))),
              (std::vector<std::string>{"first", "last words"}));
}

TEST_F(LogFile, KeptLinesHoldEveryLineWithItsSeverity) {
    log.keepLines(true);
    writeOneOfEach();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"plain news", "a warning", "an error"}));
    // Looks a line up by a fragment of its text; when no kept line contains it the result is
    // empty, as the last check shows.
    EXPECT_EQ(log.severityOf("plain"), Severity::Info);
    EXPECT_EQ(log.severityOf("warning"), Severity::Warning);
    EXPECT_EQ(log.severityOf("error"), Severity::Error);
    EXPECT_FALSE(log.severityOf("nothing like it"));
}

TEST_F(LogFile, LinesFromTwoThreadsStayWhole) {
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    log.keepLines(true);
    constexpr int perThread = 2000;
    // Warnings rather than plain lines, so that every one goes to the terminal as well as the file
    // and both can be checked for 4000 whole lines.
    const auto write = [this](const std::string& text) {
        for (int i = 0; i < perThread; ++i) log.warn(text);
    };
    // Each thread repeats a single letter, so a line holding any mix of the two, or one of the
    // wrong length, is torn.
    std::thread saver(write, std::string(40, 's'));
    write(std::string(40, 'g'));
    // Nothing is read before this: the terminal stream and the kept lines may still be changing
    // until the other thread has ended.
    saver.join();
    for (const auto& lines : {linesOf(terminal.str()), fileLines()}) {
        ASSERT_EQ(lines.size(), 2U * perThread);
        for (const auto& line : lines) {
            EXPECT_TRUE(line == std::string(40, 's') || line == std::string(40, 'g')) << "a torn line: " << line;
        }
    }
    EXPECT_EQ(log.lines().size(), 2U * perThread);
}

// Stands for the disk: takes `room` more bytes (all it is asked for when unset), then
// fails as a full disk does.
struct FakeDisk {
    std::optional<std::size_t> room;
    // Keeps the contract of the POSIX call: the count taken, which may be less than asked, or -1
    // with errno set. The "::" is needed because this method hides the global function of the same
    // name.
    long write(int fd, const char* data, std::size_t size) {
        if (!room) return static_cast<long>(::write(fd, data, size));
        if (*room == 0) {
            errno = ENOSPC;
            return -1;
        }
        // With room for 10 and a longer line, this call takes 10 bytes and reports 10; the next
        // finds no room and fails. The caller thus meets a short write before it meets the error.
        const std::size_t taken = std::min(size, *room);
        *room -= taken;
        return static_cast<long>(::write(fd, data, taken));
    }
};

// Counts lines, not occurrences: a line holding the fragment twice counts once.
std::size_t countContaining(const std::vector<std::string>& lines, const std::string& fragment) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&fragment](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

TEST_F(LogFile, EachLineInTheFileCarriesItsTimeAfterTheRunsHeader) {
    log.keepLines(true);
    output->holdLinesForFile();
    // Shown on the terminal at once, but written to the file only when it opens, and then below
    // the header although it was logged earlier.
    log.warn("held before the file");
    ASSERT_FALSE(output->openFile(dir.path(), "Ringside 9.9, run started today; options: --verbose").path.empty());
    log.line("plain news");
    output->flush();
    const auto raw = linesOf(enginetest::readText(dir.path() / LogOutput::fileName));
    ASSERT_EQ(raw.size(), 3U);
    for (const std::string& line : raw) EXPECT_TRUE(stamped(line)) << line;
    EXPECT_EQ(withoutStamps(raw),
              (std::vector<std::string>{"Ringside 9.9, run started today; options: --verbose", "held before the file",
                                        "plain news"}));
    EXPECT_EQ(linesOf(terminal.str()), (std::vector<std::string>{"held before the file"})) << "the terminal has no times";
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"held before the file", "plain news"})) << "kept lines have no times";
}

TEST_F(LogFile, AFullDiskIsSaidOnceAndTheLinesGoInOnceItTakesThemAgain) {
    FakeDisk disk;
    // Installed before the file is opened, so the bytes of every line go through the fake disk.
    output->writeBytesWith([&disk](int fd, const char* data, std::size_t size) { return disk.write(fd, data, size); });
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    log.line("before");
    output->flush();
    disk.room = 10;  // the next line is cut inside, as a disk filling up cuts it
    log.line("during the full disk");
    log.warn("a warning meanwhile");
    // Each flush stands for a frame that tries again and fails; the terminal must still show the
    // complaint a single time.
    for (int frame = 0; frame < 3; ++frame) output->flush();
    const auto shown = linesOf(terminal.str());
    EXPECT_EQ(countContaining(shown, "log: cannot write"), 1U) << terminal.str();
    EXPECT_EQ(countContaining(shown, "No space left on device"), 1U) << terminal.str();
    disk.room.reset();  // space is back
    log.line("after");
    // The line cut after ten bytes appears once and whole, so the part already taken is neither
    // left as a fragment nor repeated, and the order of logging is kept.
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"before", "during the full disk", "a warning meanwhile", "after"}));

    // Full for longer than the held lines may grow: the lines past the bound are counted.
    disk.room = 0;
    const std::string news(99, 'n');
    // At 100 bytes a line this offers twice what may wait, so some lines must be dropped however
    // they are stored.
    const std::size_t lines = 2 * LogOutput::maxWaitingBytes / (news.size() + 1);
    for (std::size_t i = 0; i < lines; ++i) log.line(news);
    output->flush();
    disk.room.reset();
    output->flush();  // the next frame's
    log.line("space again");
    const auto file = fileLines();
    // One complaint is left from the first full spell and one is new: writing successfully in
    // between allows the next failure to be reported again.
    EXPECT_EQ(countContaining(linesOf(terminal.str()), "log: cannot write"), 2U) << "each time the disk fills, once";
    ASSERT_GE(file.size(), 2U);
    // The notice of the loss comes after the lines that were kept and before the first one logged
    // with space back.
    EXPECT_NE(file[file.size() - 2].find("lines could not be written"), std::string::npos) << file[file.size() - 2];
    EXPECT_EQ(file.back(), "space again");
    const std::size_t kept = countContaining(file, news);
    EXPECT_GT(kept, 0U);
    EXPECT_LT(kept, lines);
    // The number reported must be exactly what is absent from the file: if 1500 of 4000 lines were
    // kept, it would have to say "2500 lines".
    EXPECT_NE(file[file.size() - 2].find(std::to_string(lines - kept) + " lines"), std::string::npos) << file[file.size() - 2];
}

TEST_F(LogFile, AFolderRemovedAndMadeAgainGetsTheLogFileAgain) {
    ASSERT_FALSE(output->openFile(dir.path(), "the run's header").path.empty());
    log.line("before");
    output->flush();
    // On POSIX systems an open file can still be written after its name is gone, without any
    // error, so the output has to notice the removal by itself.
    fs::remove_all(dir.path());
    log.warn("while the folder is gone");
    for (int frame = 0; frame < 3; ++frame) output->flush();
    EXPECT_EQ(countContaining(linesOf(terminal.str()), "log: cannot write"), 1U) << terminal.str();
    fs::create_directories(dir.path());
    log.line("after");
    const auto file = fileLines();
    // "before" went with the folder. The new file starts with the header again, then says what
    // happened, then takes the line that waited and the new one.
    ASSERT_EQ(file.size(), 4U) << enginetest::readText(dir.path() / LogOutput::fileName);
    EXPECT_EQ(file[0], "the run's header");
    EXPECT_NE(file[1].find("was removed and is made again"), std::string::npos) << file[1];
    EXPECT_EQ(file[2], "while the folder is gone");
    EXPECT_EQ(file[3], "after");
}

TEST_F(LogFile, ALinkAtTheFilesNameIsNeverWrittenThrough) {
    const fs::path outside = dir.path() / "outside.txt";
    enginetest::writeText(outside, "not the log's\n");
    // Planted before the opening: a plain open of this name would follow the link and write into
    // the other file.
    fs::create_symlink(outside, dir.path() / LogOutput::fileName);
    ASSERT_FALSE(output->openFile(dir.path()).path.empty());
    log.line("news");
    // Planted again while the run goes on: the file made again is a file of its own.
    fs::remove(dir.path() / LogOutput::fileName);
    fs::create_symlink(outside, dir.path() / LogOutput::fileName);
    log.line("more news");
    output->flush();
    EXPECT_EQ(enginetest::readText(outside), "not the log's\n");
    EXPECT_FALSE(fs::is_symlink(dir.path() / LogOutput::fileName));
    // Looks only at the last line, since "news" was logged before the name was removed and where
    // it ends up is not part of this test.
    EXPECT_EQ(fileLines().back(), "more news");
}

}  // namespace
