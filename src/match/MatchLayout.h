#pragma once
// The fixed play area of the match screen: paper backgrounds and banners, the two status
// rows with their numbers, the three action buttons with their grey tickets, the
// head-and-body target, and the six-row grid on each side (the opponent's slots on the
// right, the player's moves on the left) with crosses, greyed overlays, arrows and row
// buttons. Built once per entry; afterwards only shown, hidden, raised or renumbered. Each
// object placed from an edge of the visible screen is anchored to that edge, so that after a
// change of shape it stands where a fresh build in the new shape would put it.

#include <string>
#include <string_view>

#include "engine/DisplayFactory.h"

namespace engine {
class Viewport;
}

namespace boxing {

struct Match;

// The visible screen in content units: left, top, right and bottom edges and the content
// centre. On a screen of another shape than 320 by 480 the edges move with it; the content
// centre never moves.
struct ScreenEdges {
    double L = 0;
    double T = 0;
    double R = 320;
    double B = 480;
    double cx = 160;
    double cy = 240;
};

ScreenEdges screenEdges(const engine::Viewport& viewport);

// The y of row k (1..6) of both grids.
double rowY(const ScreenEdges& edges, int k);

class MatchLayout {
public:
    explicit MatchLayout(Match& match) : match_(match) {}

    // The play area, from the papers to the player's special labels.
    void build();
    // The opponent's greyed labels and icons (built after the pause menu's objects).
    void buildGreyedOverlays();

    // A frame of the interface sheet by name (an empty look, logged, if the sheet lacks it).
    engine::Look uiFrame(std::string_view frameName) const;

    // The status numbers show the fighters' current values.
    void showPlayerHealth();
    void showPlayerStamina();
    void showPlayerActions();
    void showEnemyHealth();
    void showEnemyStamina();

private:
    void buildStatusRows();
    void buildActionButtons();
    void buildTarget();
    void buildGrids();

    Match& match_;
};

}  // namespace boxing
