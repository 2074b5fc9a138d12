// The built asset folder holds every single image the game loads, each at its size and with
// an "@2x" twin of twice the pixels.

#include "ArtFiles.h"

#include "match/roster/RosterImages.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace arttest {
namespace {

TEST(ArtFiles, EveryPromisedImageIsBuiltAtItsSizeWithARetinaTwinOfTwiceThePixels) {
    const std::vector<Promise> promises = promisedImages();
    ASSERT_GT(promises.size(), 400u);
    for (const Promise& p : promises) {
        SCOPED_TRACE(p.name);
        const std::optional<PixelSize> base = readImageSize(assetPath(p.name));
        const std::optional<PixelSize> retina = readImageSize(assetPath(retinaName(p.name)));
        ASSERT_TRUE(base.has_value()) << p.name << " missing or unreadable";
        ASSERT_TRUE(retina.has_value()) << retinaName(p.name) << " missing or unreadable";
        EXPECT_EQ(*base, p.size);
        EXPECT_EQ(*retina, (PixelSize{2 * p.size.width, 2 * p.size.height}));
    }
}

TEST(ArtFiles, EveryImageThatABoutNamesIsShipped) {
    // The match creates the images of all six rows and slots, hidden ones included.
    for (const std::string& name : boxing::rosterImageNames()) {
        if (name.rfind("fighter", 0) == 0) {
            continue;  // the opponents' packed sheets
        }
        EXPECT_TRUE(std::filesystem::exists(assetPath(name))) << name;
        EXPECT_TRUE(std::filesystem::exists(assetPath(retinaName(name)))) << retinaName(name);
    }
}

TEST(ArtFiles, NamesWithOddFormsAreShippedUnderExactlyThoseNames) {
    // The pressed heads put the number before "big" up to 20 and after it from 21; the papers
    // of the match lie in the sprites folder; the menu background is a JPEG.
    for (const char* name : {"minihead1big.png", "minihead20big.png", "miniheadbig21.png", "miniheadbig30.png",
                             "minihead1.png", "minihead30.png", "posterface30.png", "enemyname30.png",
                             "sprites/papertop.jpg", "sprites/paperbottom.jpg", "paper.jpg", "02e4ic.png",
                             "02e4la.png", "hea_attack.png", "round9.png", "tut11.png"}) {
        EXPECT_TRUE(std::filesystem::exists(assetPath(name))) << name;
    }
    for (const char* name : {"minihead21big.png", "miniheadbig20.png", "minihead31.png", "round10.png",
                             "tut12.png", "papertop.jpg"}) {
        EXPECT_FALSE(std::filesystem::exists(assetPath(name))) << name << " should not exist";
    }
}

TEST(ArtFiles, TheManifestListsEachImageWithTheSizeOfItsFile) {
    std::ifstream manifest(assetPath("manifest.txt"));
    ASSERT_TRUE(manifest) << "manifest.txt missing";
    std::map<std::string, std::string> listed;
    std::string name;
    std::string size;
    while (manifest >> name >> size) {
        listed[name] = size;
    }
    for (const Promise& p : promisedImages()) {
        for (const auto& [file, scale] : {std::pair{p.name, 1}, std::pair{retinaName(p.name), 2}}) {
            std::ostringstream expected;
            expected << p.size.width * scale << 'x' << p.size.height * scale;
            ASSERT_TRUE(listed.count(file)) << file << " not in the manifest";
            EXPECT_EQ(listed[file], expected.str()) << file;
        }
    }
}

std::string contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ArtFiles, DrawingAgainGivesTheSameImagesByteForByte) {
    // Nothing is sampled from the machine or the clock: a second run draws identical files.
    namespace fs = std::filesystem;
    const fs::path generator = fs::path(BOXING_BINARY_DIR) / "tools" / "assetgen" / "assetgen";
    ASSERT_TRUE(fs::exists(generator)) << generator;
    const boxing::testkit::ScratchFolder scratch("art-again");
    const fs::path again = scratch.path() / "assets";
    const std::string command = "\"" + generator.string() + "\" \"" + again.string() + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const Promise& p : promisedImages()) {
        for (const std::string& name : {p.name, retinaName(p.name)}) {
            EXPECT_TRUE(contents(again / name) == contents(assetPath(name))) << name << " differs between runs";
        }
    }
}

}  // namespace
}  // namespace arttest
