// The window's textures across screen changes: what the next screen shows again is taken
// over, not read again; what it does not show goes between frames once its first frame is
// shown, a few at a time, never inside that frame; the shared sheet
// stays for the app; images named ahead are read on the worker and found ready, and one
// that is not ready yet is read on the spot.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestWindow.h"

namespace windowtest {
namespace {

class TextureStoreTest : public ::testing::Test {
protected:
    TextureStoreTest() : window_(320, 480, 1) {
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
            writeSolidPng(assets() / name, 16, 16, imageColour);
        }
    }

    std::filesystem::path assets() { return window_.dir() / "assets"; }
    engine::sdl::TextureStore& store() { return window_.platform().textures(); }
    engine::Texture load(const std::string& file) { return store().load(assets(), file, 1); }

    // Frames until everything named ahead is ready (a bounded wait on a loaded machine).
    void presentUntilSettled() {
        for (int turn = 0; turn < 2000 && !store().prefetchSettled(); ++turn) {
            frame();
            SDL_Delay(2);
        }
        frame();
    }
    // A frame shown, then the work between frames.
    void frame() {
        window_.platform().present();
        window_.platform().workBetweenFrames(true);
    }

    TestWindow window_;
};

TEST_F(TextureStoreTest, TheNextScreenTakesOverWhatItShowsAgainAndTheRestGoesAfterItsFirstFrame) {
    const std::size_t before = store().textureCount();
    const engine::Texture a = load("a.png");
    const engine::Texture b = load("b.png");
    ASSERT_GE(a.id, 0);
    ASSERT_GE(b.id, 0);
    // The screen is discarded: both given back; the next one shows "a.png" again.
    store().release(a.id);
    store().release(b.id);
    const engine::Texture again = load("a.png");
    EXPECT_EQ(again.id, a.id);
    EXPECT_EQ(store().get(again.id), store().get(a.id));
    EXPECT_EQ(store().textureCount(), before + 2);  // nothing goes before the frame is shown
    window_.platform().workBetweenFrames(true);
    EXPECT_EQ(store().textureCount(), before + 2);

    window_.platform().present();
    EXPECT_EQ(store().textureCount(), before + 2);  // nor while it is presented
    window_.platform().workBetweenFrames(true);
    EXPECT_EQ(store().textureCount(), before + 1);
    EXPECT_EQ(store().get(b.id), nullptr);
    EXPECT_NE(store().get(again.id), nullptr);
}

TEST_F(TextureStoreTest, ImagesNamedAheadAreReadyWhenTheScreenComes) {
    store().prefetch(assets(), {"a.png", "b.png"}, 1);
    presentUntilSettled();
    // Read ahead: the files are not needed any more.
    std::filesystem::remove(assets() / "a.png");
    std::filesystem::remove(assets() / "b.png");
    const engine::Texture a = load("a.png");
    const engine::Texture b = load("b.png");
    EXPECT_GE(a.id, 0);
    EXPECT_GE(b.id, 0);
    EXPECT_EQ(a.pixelWidth, 16);
}

TEST_F(TextureStoreTest, AnImageNotReadyYetIsReadOnTheSpot) {
    store().prefetch(assets(), {"a.png", "b.png", "c.png", "d.png"}, 1);
    const engine::Texture d = load("d.png");  // at once: its read has likely not even begun
    EXPECT_GE(d.id, 0);
    EXPECT_EQ(d.pixelHeight, 16);
    presentUntilSettled();
    EXPECT_EQ(load("d.png").id, d.id);  // one texture for it all the same
}

TEST_F(TextureStoreTest, ANewListGivesBackWhatWasMadeForTheOldOneAndNotTaken) {
    const std::size_t before = store().textureCount();
    store().prefetch(assets(), {"a.png", "b.png"}, 1);
    presentUntilSettled();
    EXPECT_EQ(store().textureCount(), before + 2);
    store().prefetch(assets(), {"b.png"}, 1);
    EXPECT_EQ(store().textureCount(), before + 2);  // inside the frame that names the new list
    frame();
    EXPECT_EQ(store().textureCount(), before + 1);
    store().prefetch(assets(), {}, 1);
    frame();
    EXPECT_EQ(store().textureCount(), before);
}

TEST_F(TextureStoreTest, AScreenLeftGivesItsTexturesBackAFewAtATimeBetweenFrames) {
    const std::size_t before = store().textureCount();
    std::vector<engine::Texture> shown;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) shown.push_back(load(name));
    for (const auto& texture : shown) store().release(texture.id);
    EXPECT_TRUE(store().hasWorkBetweenFrames());
    // With no time to spare between frames, one goes after each frame shown.
    for (std::size_t left = shown.size(); left > 0; --left) {
        EXPECT_EQ(store().textureCount(), before + left);
        store().noteFrameShown();
        store().afterPresent(0, 0);
        EXPECT_EQ(store().textureCount(), before + left - 1);
    }
}

// A screen's image that the next screen names ahead without showing it (a new try leaves
// the match for its poster, which names the match's images again) stays as read ahead: it
// is neither given back nor read again.
TEST_F(TextureStoreTest, WhatTheNextScreenNamesAheadStaysThoughTheScreenLeftGaveItBack) {
    struct Case {
        const char* what;
        bool namedBeforeGivenBack;  // the screen named it for its followers while showing it
    };
    for (const Case c : {Case{"named by the screen that follows", false}, Case{"named by the screen that showed it", true}}) {
        SCOPED_TRACE(c.what);
        writeSolidPng(assets() / "a.png", 16, 16, imageColour);
        const std::size_t before = store().textureCount();
        const engine::Texture a = load("a.png");
        if (c.namedBeforeGivenBack) store().prefetch(assets(), {"a.png"}, 1);
        store().release(a.id);
        if (!c.namedBeforeGivenBack) store().prefetch(assets(), {"a.png"}, 1);
        for (int turn = 0; turn < 5; ++turn) frame();
        EXPECT_EQ(store().textureCount(), before + 1);
        std::filesystem::remove(assets() / "a.png");  // nothing is read again
        const engine::Texture again = load("a.png");
        EXPECT_EQ(again.id, a.id);
        // Once nobody shows or names it any more, it goes.
        store().release(again.id);
        store().prefetch(assets(), {}, 1);
        for (int turn = 0; turn < 5; ++turn) frame();
        EXPECT_EQ(store().textureCount(), before);
    }
}

}  // namespace
}  // namespace windowtest
