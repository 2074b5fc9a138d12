#pragma once
// Who the thirty opponents are, beside how they look (OpponentLooks.h, shared with their
// sheets): the name and nickname on the poster and the face they pull. And the player: the
// challenger, with a look of the same kind. Opponent N is met in bouts N and N + 10 of its
// championship.

#include "OpponentLooks.h"
#include "Style.h"

#include <array>
#include <string_view>

namespace assetgen::opponents {

struct Profile {
    std::string_view name;      // on the poster's name plate
    std::string_view nickname;  // above the name
    double brow;                // 0 calm .. 1 furious; from 0.3 on he bares his mouthguard
    style::Color mouthguard;
    bool scar;
    bool brokenNose;
};

inline constexpr style::Color clearGuard{0.95, 0.95, 0.95};

// The player: the challenger in green.
inline constexpr Look playerLook{{0.85, 0.64, 0.45}, Hair::Buzz,  {0.38, 0.23, 0.12}, FacialHair::None,
                                 style::green,       style::white, style::green,      style::white,
                                 1.0,                false};
inline constexpr Profile playerProfile{"YOU", "THE CHALLENGER", 0.45, clearGuard, false, false};

// Opponents 1-10: local championship, 11-20: national, 21-30: world.
inline constexpr std::array<Profile, 30> profiles{{
    {"BARNEY COBB", "THE DOORMAN", 0.2, clearGuard, false, false},
    {"LENNY MARSH", "SLOWPOKE", 0.1, {0.95, 0.6, 0.6}, false, false},
    {"GUS HALLORAN", "THE ANVIL", 0.7, {0.3, 0.3, 0.3}, false, true},
    {"DIZZY PRUITT", "WINDMILL", 0.4, {0.2, 0.6, 0.9}, false, false},
    {"OTTO BRANDT", "ONE PUNCH", 0.8, {0.9, 0.2, 0.2}, true, false},
    {"VIC DELGADO", "IRON LUNG", 0.5, clearGuard, false, false},
    {"SONNY QUICK", "THE BLUR", 0.3, {0.98, 0.76, 0.18}, false, false},
    {"HANK MOSS", "GRANITE", 0.6, {0.2, 0.2, 0.2}, false, true},
    {"CHUBBY FLYNN", "DOUGHBOY", 0.15, clearGuard, false, false},
    {"SAL RUGGIERO", "STITCHES", 0.55, clearGuard, true, true},
    {"JACK CORRIGAN", "THUNDER", 0.6, {0.9, 0.9, 0.2}, false, false},
    {"MICKEY DUNN", "THE MOLE", 0.35, clearGuard, false, true},
    {"BRUNO SANTANA", "BULLDOZER", 0.85, clearGuard, false, false},
    {"EDDIE VANCE", "SUGARFOOT", 0.25, {0.98, 0.76, 0.18}, false, false},
    {"MARCUS BELL", "DING DONG", 0.4, {0.20, 0.66, 0.32}, false, false},
    {"NATE ORTEGA", "HURRICANE", 0.65, clearGuard, false, false},
    {"TITO REYES", "QUICKSILVER", 0.45, {0.2, 0.4, 0.9}, false, false},
    {"WALT BRENNAN", "BRICK WALL", 0.7, {0.3, 0.3, 0.3}, true, true},
    {"DUKE HARLOW", "THE DUKE", 0.3, clearGuard, false, false},
    {"FRANK MERCER", "THE DANCER", 0.2, clearGuard, false, false},
    {"IVAN PETROV", "THE SIBERIAN", 0.9, clearGuard, true, false},
    {"KENJI MORI", "LIGHTNING", 0.55, {0.82, 0.16, 0.18}, false, false},
    {"HUGO LAMBERT", "THE PROFESSOR", 0.35, clearGuard, false, false},
    {"DIEGO FUENTES", "EL TORO", 0.9, {0.98, 0.76, 0.18}, false, true},
    {"SAMSON OKAFOR", "THE MOUNTAIN", 0.6, clearGuard, false, false},
    {"LARS EKLUND", "THE VIKING", 0.75, clearGuard, false, false},
    {"RAFAEL CRUZ", "PATCHES", 0.5, {0.2, 0.2, 0.2}, true, true},
    {"BARON WOLFE", "STONE JAW", 0.8, {0.82, 0.16, 0.18}, true, false},
    {"CYRUS KING", "THE ENGINE", 0.7, {0.10, 0.11, 0.16}, false, false},
    {"MAX STEELE", "THE CHAMP", 0.65, {0.98, 0.76, 0.18}, false, false},
}};

// Opponent N, 1 to 30.
inline const Profile& profileOf(int n) { return profiles.at(static_cast<std::size_t>(n - 1)); }

}  // namespace assetgen::opponents
