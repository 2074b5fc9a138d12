#pragma once
// The words of the tutorial's eleven pages, and the facts of the game they rest on. The
// tutorial comes before bout 1, over a still mock of the match screen: from page 6 to page 8
// the mock shows one move icon at the player's first row, bout 2's third slot "02c.png", a
// body punch. The pages quote that icon's numbers and the first bouts' rules; the art tests
// hold these facts against the bout roster, so the words cannot drift from what the screens
// show.

#include <array>
#include <string>
#include <string_view>

namespace assetgen::tutorial {

// The move icon the mock shows, and the bout slot it is drawn from.
struct MockMove {
    std::string_view icon;
    int bout;
    int slot;
    int staminaDamage;  // what it knocks off the stamina of the fighter it hits
    int staminaNeeded;  // the stamina its thrower must have; throwing it costs none
};
inline constexpr MockMove mockMove{"02c.png", 2, 3, 3, 2};

// The player's actions a round in the first bouts.
inline constexpr int firstBoutsActions = 4;

// Bouts before this one give the player no special, so SPECIAL opens an empty list there;
// from it on every bout gives at least one, each usable once a match.
inline constexpr int firstBoutWithSpecials = 11;

enum class Picture { none, gloves, heart, bolt, actions, upLeft, icon, label, target, upRight };

struct Page {
    std::string_view image;
    std::string title;
    std::string body;
    Picture picture;
};

// The example label on page 7: the mock icon's own numbers, in the look of a move label.
struct ExampleLabel {
    std::string name;
    std::string line;
};

inline ExampleLabel exampleLabel() {
    return {"BODY PUNCH", std::to_string(mockMove.staminaDamage) + " STAMINA DAMAGE \u00b7 NEEDS " +
                              std::to_string(mockMove.staminaNeeded)};
}

inline std::array<Page, 11> pages() {
    const std::string damage = std::to_string(mockMove.staminaDamage);
    const std::string needed = std::to_string(mockMove.staminaNeeded);
    return {{
        {"tut1.png", "WELCOME TO THE RING!",
         "Knock your opponent out to win the bout. If he is still standing after round 9, you lose on points.",
         Picture::gloves},
        {"tut2.png", "HEALTH",
         "Your health is at the bottom of the screen, your opponent's at the top. Punches to the head take it "
         "away. At 0 health a fighter is knocked out.",
         Picture::heart},
        {"tut3.png", "STAMINA",
         "Next to health is stamina. Punches to the body take it away. Your own moves never use it up.",
         Picture::bolt},
        {"tut4.png", "STAMINA OPENS MOVES",
         "Every move needs a certain stamina. Wear your opponent's stamina down and his strongest moves are out "
         "of reach. The same goes for you!",
         Picture::none},
        {"tut5.png", "YOUR TURN",
         "You have " + std::to_string(firstBoutsActions) +
             " actions a round: spend them on ATTACK, DEFEND and SPECIAL moves. Then your opponent takes his "
             "turn. Pause at any time with the button at the top right.",
         Picture::actions},
        {"tut6.png", "MOVE ICONS",
         "Top left is a move: a body punch that knocks " + damage +
             " off the other fighter's stamina. The dark " + needed + " is the stamina it needs.",
         Picture::icon},
        {"tut7.png", "MOVE LABELS",
         "Beside each icon a label names the move, its damage and the stamina it needs, like this one for the "
         "body punch above. Yours also say how often you may use it.",
         Picture::label},
        {"tut8.png", "CROSSED OUT",
         "A cross means the move can't be used now: there is not enough stamina for it, or it is used up for "
         "this round or this match.",
         Picture::upLeft},
        {"tut9.png", "ATTACK",
         "Tap ATTACK, pick a punch, then aim it: the HEAD takes your opponent's health, the BODY his stamina.",
         Picture::target},
        {"tut10.png", "YOUR OPPONENT",
         "On the right are his moves. In his turn he plays them in order, one every 3 seconds. Each icon shows "
         "its damage.",
         Picture::upRight},
        {"tut11.png", "DEFEND AND SPECIALS",
         "DEFEND: pick a block, then tap the arrow by his punch to soften it. SPECIAL stays empty until bout " +
             std::to_string(firstBoutWithSpecials) + "; then each special helps once a match.",
         Picture::none},
    }};
}

}  // namespace assetgen::tutorial
