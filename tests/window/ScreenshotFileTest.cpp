// Screenshots carry their name only once whole: the folder, watched while one is saved,
// never sees the final name made, opened for writing or written; it appears by a rename
// of the finished file, over an earlier file of that name too, and a link planted at the
// temporary name is not followed.

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestWindow.h"
#include "engine/FileCompleteness.h"
#include "engine/sdl/ImageFiles.h"
#include "engine/sdl/ScreenshotFile.h"

namespace windowtest {
namespace {

namespace fs = std::filesystem;

struct FolderEvent {
    std::uint32_t mask;
    std::string name;
};

// What happens to the files of one folder, as the system reports it, in order.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) {
            inotify_add_watch(fd_, folder.c_str(),
                              IN_CREATE | IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE);
        }
    }
    ~FolderWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    bool watching() const { return fd_ >= 0; }

    // The events so far (the system has queued every one of a call that has returned).
    std::vector<FolderEvent> events() {
        std::vector<FolderEvent> result;
        alignas(inotify_event) char buffer[16 * 1024];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                result.push_back(FolderEvent{event->mask, event->len > 0 ? std::string(event->name) : std::string()});
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return result;
    }

private:
    int fd_;
};

TEST(ScreenshotFile, TheFinalNameOnlyEverHoldsAWholePicture) {
    TestWindow window(320, 480, 1);
    const fs::path shots = window.dir() / "shots";
    const fs::path outside = window.dir() / "outside.txt";
    std::ofstream(outside) << "not a screenshot\n";
    const fs::path file = shots / "shot.png";
    struct Case {
        const char* what;
        void (*before)(const fs::path& file, const fs::path& outside);
    };
    const Case cases[] = {
        {"a new file", [](const fs::path&, const fs::path&) {}},
        {"over an earlier file", [](const fs::path& f, const fs::path&) { std::ofstream(f) << "an earlier file\n"; }},
        {"a link planted at the temporary name",
         [](const fs::path& f, const fs::path& o) { fs::create_symlink(o, engine::sdl::screenshotTemporaryName(f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(shots);
        fs::create_directories(shots);
        c.before(file, outside);
        FolderWatch watch(shots);
        ASSERT_TRUE(watch.watching());

        window.loop().requestScreenshot(file);  // as F12 and --screenshot ask for it
        window.loop().step();

        int arrivals = 0;
        for (const FolderEvent& event : watch.events()) {
            if (event.name != file.filename()) continue;
            EXPECT_EQ(event.mask & ~IN_ISDIR, static_cast<std::uint32_t>(IN_MOVED_TO))
                << "the final name was touched by event 0x" << std::hex << event.mask << " before the picture was whole";
            ++arrivals;
        }
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(engine::cutShort(file), std::nullopt);
        engine::sdl::SurfacePtr picture = engine::sdl::decodeImage(file);
        ASSERT_TRUE(picture) << SDL_GetError();
        EXPECT_EQ(picture->w, 320);
        EXPECT_FALSE(fs::exists(fs::symlink_status(engine::sdl::screenshotTemporaryName(file))))
            << "the temporary file is left";
        std::ifstream in(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "not a screenshot\n");
    }
}

}  // namespace
}  // namespace windowtest
