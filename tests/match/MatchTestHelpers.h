#pragma once
// Small readings of the match screen for the match tests: which image files are drawn,
// what a star shows, and the common stretches of play.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Display.h"
#include "engine/ImageSheet.h"
#include "match/Match.h"
#include "support/MatchHarness.h"

namespace boxing::testing {

// Whether an image of this file is drawn in a frame rendered now (visible, not fully faded).
inline bool drawn(MatchHarness& h, const std::string& file)
{
    h.engine().render();
    for (const auto& call : h.driver().platform().lastFrame()) {
        if (call.kind == engine::headless::DrawCall::Kind::Texture && call.file == file && call.alpha > 0) return true;
    }
    return false;
}

// The object of that name made last (stars of one kind share a name), or null.
inline std::shared_ptr<engine::DisplayObject> latestNamed(const engine::Group& group, const std::string& name)
{
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->name == name) return *it;
        if (auto inner = std::dynamic_pointer_cast<engine::Group>(*it)) {
            if (auto found = latestNamed(*inner, name)) return found;
        }
    }
    return nullptr;
}

// The amount a star image shows: the frame of the star sheet it was cut from (frame k shows
// amount k - 1), of the latest star of that name. Nothing when there is no such star or it is from another sheet.
inline std::optional<int> starAmount(MatchHarness& h, const std::string& starName, bool damage = true)
{
    auto star = std::dynamic_pointer_cast<engine::Image>(latestNamed(h.engine().sceneLayer(), starName));
    if (!star) return std::nullopt;
    const auto& sheet = damage ? h.data().matchVars.damageStarsImageSheet : h.data().matchVars.plusStarsImageSheet;
    for (int k = 1; k <= sheet->frameCount(); ++k) {
        const engine::Rect a = sheet->frame(k).source;
        const engine::Rect b = star->picture().source;
        if (a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height) return k - 1;
    }
    return std::nullopt;
}

// Plays rounds in which the player spends every action on `row` to the `target`, waiting
// for each next player turn; stops early if the match ends.
inline void playRounds(MatchHarness& h, int rounds, int row, const char* target)
{
    for (int r = 0; r < rounds; ++r) {
        ASSERT_TRUE(h.waitForPlayerTurn()) << "no player turn before round " << h.state().roundCounter;
        for (int move = 0; move < 12 && h.data().matchFlags.actionButtonsActive; ++move) h.attack(row, target);
        ASSERT_FALSE(h.data().matchFlags.actionButtonsActive) << "the turn did not end";
    }
}

}  // namespace boxing::testing
