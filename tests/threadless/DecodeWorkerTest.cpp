// The decode worker as the web build has it: no thread, the decoding done on the caller's
// thread, one file a call, and only files whose bytes have arrived. Compiled here with the
// web build's switch (BOXING_NO_THREADS), with the arrival of files scripted.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Threading.h"
#include "engine/sdl/AssetArrival.h"
#include "engine/sdl/DecodeWorker.h"

namespace {

// What the page has fetched so far, and what the game asked it for.
std::set<std::filesystem::path> arrivedFiles;
std::vector<std::vector<std::filesystem::path>> askedFor;

}  // namespace

namespace engine::sdl {
// The test defines these three functions itself, so what the worker asks for lands in askedFor and
// what it learns of arrivals comes from arrivedFiles.
void askForAssets(const std::vector<std::filesystem::path>& files) { askedFor.push_back(files); }
bool assetArrived(const std::filesystem::path& file) { return arrivedFiles.count(file) != 0; }
void bringAssetHere(const std::filesystem::path& file) { arrivedFiles.insert(file); }
}  // namespace engine::sdl

namespace {

using engine::sdl::DecodeWorker;
using engine::sdl::SurfacePtr;

static_assert(!engine::threadsAvailable, "this suite is built as the web build is, without threads");

class ThreadlessDecodeWorker : public ::testing::Test {
protected:
    // These two lists are globals and outlive a test, so they are emptied before each one; decoded
    // and decodedOn are members and start fresh with the fixture.
    void SetUp() override {
        arrivedFiles.clear();
        askedFor.clear();
    }

    // The decoder writes to decoded and decodedOn, which are declared below and so are built after
    // the worker and destroyed before it. That holds as long as it runs only inside calls a test
    // makes. The 1 x 1 surface stands for any picture; no file is read.
    DecodeWorker worker{[this](const std::filesystem::path& file) {
        decoded.push_back(file);
        decodedOn.insert(std::this_thread::get_id());
        return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    }};
    std::vector<std::filesystem::path> decoded;
    std::set<std::thread::id> decodedOn;

    // Stops at the first empty answer, which can also mean that wanted files have not arrived yet,
    // so a test may call it again later.
    std::vector<std::string> takeAll() {
        std::vector<std::string> taken;
        while (auto ready = worker.takeAnyReady()) taken.push_back(ready->first.string());
        return taken;
    }
};

TEST_F(ThreadlessDecodeWorker, DecodesOnlyWhenAskedOneFileACallOnTheCallersThread) {
    arrivedFiles = {"a.png", "b.png"};
    worker.want({"a.png", "b.png"});
    EXPECT_TRUE(decoded.empty()) << "nothing is decoded until the game asks between frames";

    auto first = worker.takeAnyReady();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first, "a.png");
    EXPECT_EQ(decoded.size(), 1u) << "one file a call, so the game thread never stalls long";

    auto second = worker.takeAnyReady();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->first, "b.png");
    EXPECT_FALSE(worker.takeAnyReady());
    EXPECT_TRUE(worker.idle());
    // Comparing the whole set catches a decode on any other thread, even if some ran on this one.
    EXPECT_EQ(decodedOn, std::set<std::thread::id>{std::this_thread::get_id()});
}

struct ArrivalCase {
    const char* name;
    std::vector<std::filesystem::path> wanted;
    std::set<std::filesystem::path> arrived;
    std::vector<std::string> taken;  // in the order takeAnyReady hands them over
};

// The fixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ThreadlessArrival : public ThreadlessDecodeWorker, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ThreadlessArrival, DecodesTheWantedFilesThatHaveArrivedInTheOrderWanted) {
    arrivedFiles = GetParam().arrived;
    worker.want(GetParam().wanted);
    EXPECT_EQ(takeAll(), GetParam().taken);
    // The list goes out once and whole, files already here included: in FirstStillOnItsWay all
    // three are asked for, though b.png and c.png have arrived.
    ASSERT_EQ(askedFor.size(), 1u) << "the page is told what is wanted next";
    EXPECT_EQ(askedFor.front(), GetParam().wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThreadlessArrival,
    ::testing::Values(ArrivalCase{"AllArrived", {"a.png", "b.png", "c.png"}, {"a.png", "b.png", "c.png"}, {"a.png", "b.png", "c.png"}},
                      ArrivalCase{"NoneArrived", {"a.png", "b.png"}, {}, {}},
                      ArrivalCase{"FirstStillOnItsWay", {"a.png", "b.png", "c.png"}, {"b.png", "c.png"}, {"b.png", "c.png"}},
                      ArrivalCase{"ArrivedButNotWanted", {"a.png"}, {"a.png", "z.png"}, {"a.png"}}),
    [](const ::testing::TestParamInfo<ArrivalCase>& test) { return std::string(test.param.name); });

// The list given to want outlasts empty answers: b.png is handed over although a.png, wanted
// before it, is still missing, and a.png follows with no second want. The worker is idle only once
// both have been taken.
TEST_F(ThreadlessDecodeWorker, AFileArrivingLaterIsDecodedThen) {
    worker.want({"a.png", "b.png"});
    EXPECT_FALSE(worker.takeAnyReady());
    arrivedFiles.insert("b.png");
    EXPECT_EQ(takeAll(), std::vector<std::string>{"b.png"});
    arrivedFiles.insert("a.png");
    EXPECT_EQ(takeAll(), std::vector<std::string>{"a.png"});
    EXPECT_TRUE(worker.idle());
}

// The second want replaces the first list, so b.png drops out although it has arrived. The check
// on decoded shows that a.png and b.png were never decoded at all, rather than decoded and thrown
// away.
TEST_F(ThreadlessDecodeWorker, WhatTheGameTookOrNoLongerWantsIsNotDecoded) {
    arrivedFiles = {"a.png", "b.png", "c.png"};
    worker.want({"a.png", "b.png", "c.png"});
    EXPECT_FALSE(worker.take("a.png")) << "not decoded yet: the game reads it itself";
    worker.want({"c.png"});
    EXPECT_EQ(takeAll(), std::vector<std::string>{"c.png"});
    EXPECT_EQ(decoded, std::vector<std::filesystem::path>{"c.png"});
}

}  // namespace
