// The images the poster names ahead for the match: every file the match of a bout loads,
// at entry and in the rounds that follow until its result, is among them.

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "MatchTestHelpers.h"
#include "match/MatchImages.h"

namespace boxing::testing {
namespace {

class MatchImagesOfBout : public ::testing::TestWithParam<int> {};

TEST_P(MatchImagesOfBout, NameEveryImageTheMatchLoads) {
    const int bout = GetParam();
    MatchHarness h;
    const std::size_t before = h.driver().platform().loadedFiles().size();
    ASSERT_TRUE(h.enter(bout));
    const std::vector<std::string> named = matchImages(bout, h.state().champSelection);
    // The player stands still: rounds, opponent turns and the result come by themselves.
    h.advance(30 * 60 * 1000);

    const std::set<std::string> list(named.begin(), named.end());
    const auto& loaded = h.driver().platform().loadedFiles();
    std::vector<std::string> missing;
    for (auto it = loaded.begin() + static_cast<std::ptrdiff_t>(before); it != loaded.end(); ++it) {
        if (list.count(*it) == 0) missing.push_back(*it);
    }
    EXPECT_THAT(missing, ::testing::IsEmpty());
    EXPECT_EQ(std::set<std::string>(named.begin(), named.end()).size(), named.size()) << "each file once";
}

INSTANTIATE_TEST_SUITE_P(EveryBout, MatchImagesOfBout, ::testing::Range(1, 61),
                         [](const ::testing::TestParamInfo<int>& bout) { return "bout" + std::to_string(bout.param); });

}  // namespace
}  // namespace boxing::testing
