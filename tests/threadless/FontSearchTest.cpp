// The font search as the web build has it: no thread, the search done once, on the game
// thread, when the font is first asked for. Compiled with the web build's switch, with the
// platform's search scripted.

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/SdlFonts.h"

namespace {

std::vector<std::thread::id> searchedOn;

}  // namespace

namespace engine::sdl {
std::filesystem::path findSansSerifFont(Logger&) {
    searchedOn.push_back(std::this_thread::get_id());
    return "/fonts/Sans.ttf";
}
}  // namespace engine::sdl

namespace {

using engine::sdl::FontSearch;

struct SearchCase {
    const char* name;
    bool wanted;
    std::filesystem::path file;
    std::size_t searches;
};

class ThreadlessFontSearch : public ::testing::TestWithParam<SearchCase> {
protected:
    void SetUp() override { searchedOn.clear(); }
};

TEST_P(ThreadlessFontSearch, SearchesOnceOnTheCallersThreadWhenAskedFirst) {
    FontSearch search(GetParam().wanted);
    EXPECT_TRUE(searchedOn.empty()) << "nothing is searched before the font is asked for";
    EXPECT_EQ(search.file(), GetParam().file);
    EXPECT_EQ(search.file(), GetParam().file);
    EXPECT_EQ(searchedOn, std::vector<std::thread::id>(GetParam().searches, std::this_thread::get_id()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreadlessFontSearch,
                         ::testing::Values(SearchCase{"Wanted", true, "/fonts/Sans.ttf", 1},
                                           SearchCase{"NoFontLibrary", false, {}, 0}),
                         [](const ::testing::TestParamInfo<SearchCase>& test) { return std::string(test.param.name); });

TEST(ThreadlessFontSearchUnasked, ASearchNeverAskedForIsNeverDone) {
    searchedOn.clear();
    { FontSearch search(true); }
    EXPECT_TRUE(searchedOn.empty()) << "the search is not done just to be thrown away";
}

}  // namespace
