// A picture large enough to be made into its texture gradually (the interface sheet): the
// frames drawn from its pages before the whole texture is there look exactly like those
// drawn from the whole texture, for parts drawn at their size, enlarged, shrunk, faded,
// at the picture's edges and past them; the whole texture is full within a frame per band
// of rows; and a picture given back while it is still being made goes like any other.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TestWindow.h"

namespace windowtest {
namespace {

constexpr int pictureWidth = 90;
constexpr int pictureHeight = 300;  // three bands of rows

// Neighbouring pixels all differ, some are see-through: any texel read from the wrong place
// shows.
void writeNoisePng(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    engine::sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, pictureWidth, pictureHeight, 32, SDL_PIXELFORMAT_RGBA32));
    std::uint32_t seed = 12345;
    for (int y = 0; y < pictureHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < pictureWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto alpha = static_cast<std::uint8_t>((x + y) % 5 == 0 ? (seed >> 24) % 128 : 255);
            row[x] = SDL_MapRGBA(s->format, static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed >> 16),
                                 static_cast<std::uint8_t>(seed >> 24), alpha);
        }
    }
    ASSERT_EQ(IMG_SavePNG(s.get(), file.string().c_str()), 0) << IMG_GetError();
}

struct Draw {
    const char* name;
    engine::Rect source;       // in the picture's pixels
    engine::Rect destination;  // in content units
    double alpha;
};

// In this order, each part gets a page of its own: none lies inside a page cut before it.
const std::vector<Draw> draws = {
    {"one_pixel", {44, 33, 1, 1}, {250, 400, 37, 37}, 1},
    {"inner_part_enlarged", {21, 13, 17, 11}, {30.5, 40.25, 43, 29}, 1},
    {"faded", {5, 5, 30, 30}, {150, 50, 41, 41}, 0.45},
    {"inner_part_shrunk", {40, 20, 45, 40}, {100, 200, 19, 17}, 1},
    {"at_the_bottom_right_corner", {60, 280, 30, 20}, {200, 300, 67, 45}, 1},
    {"reaching_past_the_edge", {70, 290, 40, 30}, {20, 300, 80, 60}, 1},
    {"whole_shrunk", {0, 0, pictureWidth, pictureHeight}, {200, 10, 61, 203}, 1},
    {"whole_at_its_size", {0, 0, pictureWidth, pictureHeight}, {10, 10, pictureWidth, pictureHeight}, 1},
};

class GradualTextureTest : public ::testing::Test {
protected:
    GradualTextureTest()
        : window_(320, 480, 1, [](engine::sdl::SdlOptions& options) {
              options.gradualTextureFromPixels = pictureWidth * pictureHeight;
          }) {
        writeNoisePng(window_.dir() / "assets" / "big.png");
    }

    engine::sdl::TextureStore& store() { return window_.platform().textures(); }
    engine::Texture load() { return store().load(window_.dir() / "assets", "big.png", 1); }

    // One draw on a dark frame, read back before it is shown.
    std::vector<std::uint8_t> frameOf(const engine::Texture& texture, const Draw& draw) {
        auto& renderer = window_.platform().sdlRenderer();
        renderer.beginFrame();
        renderer.fillRect(engine::Rect{0, 0, 320, 480}, engine::Color{0.1, 0.2, 0.3, 1}, 1);
        renderer.drawTexture(texture, draw.source, draw.destination, draw.alpha);
        renderer.endFrame();
        engine::sdl::SurfacePtr frame = window_.platform().captureFrame();
        if (!frame) return {};
        const auto* bytes = static_cast<const std::uint8_t*>(frame->pixels);
        return std::vector<std::uint8_t>(bytes, bytes + static_cast<std::size_t>(frame->pitch) * frame->h);
    }

    // Presents a frame, then does the work that waits between frames, as the loop does.
    void showFrame() {
        window_.platform().present();
        window_.platform().workBetweenFrames(true);
    }

    // Shows frames until the whole texture is full; the number of frames it took.
    int presentUntilWhole(int limit) {
        int presents = 0;
        while (store().uploadsPending() && presents < limit) {
            showFrame();
            ++presents;
        }
        return presents;
    }

    TestWindow window_;
};

TEST_F(GradualTextureTest, FramesFromThePagesLookExactlyLikeFramesFromTheWholeTexture) {
    const engine::Texture texture = load();
    ASSERT_GE(texture.id, 0);
    ASSERT_TRUE(store().uploadsPending());
    ASSERT_EQ(store().get(texture.id), nullptr) << "made whole at once";

    std::vector<std::vector<std::uint8_t>> fromPages;
    for (const Draw& draw : draws) fromPages.push_back(frameOf(texture, draw));
    ASSERT_TRUE(store().uploadsPending()) << "the pages were replaced before the frames were read";

    presentUntilWhole(1000);
    ASSERT_NE(store().get(texture.id), nullptr);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(draws[i].name);
        const std::vector<std::uint8_t> fromWhole = frameOf(texture, draws[i]);
        ASSERT_FALSE(fromWhole.empty());
        ASSERT_EQ(fromPages[i].size(), fromWhole.size());
        std::size_t differing = 0;
        for (std::size_t b = 0; b < fromWhole.size(); ++b) differing += fromPages[i][b] != fromWhole[b];
        EXPECT_EQ(differing, 0u) << "bytes differ between the frame from pages and from the whole texture";
    }
}

TEST_F(GradualTextureTest, TheWholeTextureIsFullWithinAFramePerBandOfRows) {
    const engine::Texture texture = load();
    ASSERT_GE(texture.id, 0);
    // One frame makes the texture, then each frame fills at least one band.
    const int bandRows = engine::sdl::TextureUploads{}.bandRows;
    const int most = 1 + (pictureHeight + bandRows - 1) / bandRows;
    const int presents = presentUntilWhole(most);
    EXPECT_LE(presents, most);
    EXPECT_FALSE(store().uploadsPending());
    EXPECT_NE(store().get(texture.id), nullptr);
    EXPECT_EQ(load().id, texture.id);  // the same picture, not read again
}

TEST_F(GradualTextureTest, APictureGivenBackWhileBeingMadeGoesAfterTheNextFrame) {
    const std::size_t before = store().textureCount();
    const engine::Texture texture = load();
    ASSERT_GE(texture.id, 0);
    EXPECT_EQ(store().textureCount(), before + 1);
    store().release(texture.id);
    showFrame();
    EXPECT_FALSE(store().held(texture.id));
    EXPECT_EQ(store().textureCount(), before);
    EXPECT_FALSE(store().uploadsPending());
}

}  // namespace
}  // namespace windowtest
