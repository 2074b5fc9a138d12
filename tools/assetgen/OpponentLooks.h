#pragma once
// Who the thirty opponents are and what they look like: name, nickname, skin, hair, beard
// and colours. The bout selection's heads, the poster's faces and names (and any other
// picture of an opponent) draw from this one table, so an opponent looks the same
// everywhere. Opponent N is met in bouts N and N + 10 of its championship.

#include "Style.h"

#include <array>
#include <string_view>

namespace assetgen::looks {

using style::Color;

enum class Hair { bald, buzz, flatTop, mohawk, afro, slick, curls, ponytail, long_ };
enum class Beard { none, stubble, moustache, goatee, full };

inline constexpr Color skinTones[] = {
    {0.98, 0.85, 0.73}, {0.94, 0.76, 0.62}, {0.84, 0.62, 0.46},
    {0.66, 0.45, 0.31}, {0.49, 0.32, 0.21}, {0.35, 0.23, 0.16},
};

inline constexpr Color black{0.12, 0.10, 0.09};
inline constexpr Color brown{0.38, 0.23, 0.12};
inline constexpr Color auburn{0.58, 0.24, 0.10};
inline constexpr Color blond{0.90, 0.74, 0.38};
inline constexpr Color greyHair{0.70, 0.70, 0.72};
inline constexpr Color ginger{0.85, 0.42, 0.14};

struct FighterLook {
    std::string_view name;      // on the poster's name plate
    std::string_view nickname;  // above the name
    int skin;                   // index into skinTones
    Hair hair;
    Color hairColor;
    Beard beard;
    Color colors;       // trunks, robe and headband
    Color mouthguard;
    double brow;        // 0 calm .. 1 furious
    bool scar;
    bool brokenNose;
    bool headband;
};

// The player: the challenger in green.
inline constexpr FighterLook player{"YOU", "THE CHALLENGER", 2, Hair::buzz, brown, Beard::none,
                                    Color{0.20, 0.66, 0.32}, Color{0.95, 0.95, 0.95}, 0.45, false, false, false};

// Opponents 1-10: local championship, 11-20: national, 21-30: world.
inline constexpr std::array<FighterLook, 30> opponents{{
    {"BARNEY COBB", "THE DOORMAN", 1, Hair::buzz, brown, Beard::stubble, {0.55, 0.40, 0.25}, {0.9, 0.9, 0.9}, 0.2, false, false, false},
    {"LENNY MARSH", "SLOWPOKE", 0, Hair::curls, ginger, Beard::none, {0.58, 0.56, 0.26}, {0.95, 0.6, 0.6}, 0.1, false, false, false},
    {"GUS HALLORAN", "THE ANVIL", 3, Hair::bald, black, Beard::moustache, {0.45, 0.45, 0.50}, {0.3, 0.3, 0.3}, 0.7, false, true, false},
    {"DIZZY PRUITT", "WINDMILL", 1, Hair::mohawk, blond, Beard::none, {0.95, 0.52, 0.14}, {0.2, 0.6, 0.9}, 0.4, false, false, false},
    {"OTTO BRANDT", "ONE PUNCH", 0, Hair::flatTop, blond, Beard::none, {0.10, 0.11, 0.16}, {0.9, 0.2, 0.2}, 0.8, true, false, false},
    {"VIC DELGADO", "IRON LUNG", 2, Hair::slick, black, Beard::goatee, {0.82, 0.16, 0.18}, {0.95, 0.95, 0.95}, 0.5, false, false, true},
    {"SONNY QUICK", "THE BLUR", 4, Hair::buzz, black, Beard::none, {0.98, 0.76, 0.18}, {0.98, 0.76, 0.18}, 0.3, false, false, true},
    {"HANK MOSS", "GRANITE", 1, Hair::bald, brown, Beard::full, {0.40, 0.42, 0.46}, {0.2, 0.2, 0.2}, 0.6, false, true, false},
    {"CHUBBY FLYNN", "DOUGHBOY", 0, Hair::curls, auburn, Beard::stubble, {0.95, 0.60, 0.70}, {0.95, 0.95, 0.95}, 0.15, false, false, false},
    {"SAL RUGGIERO", "STITCHES", 2, Hair::slick, greyHair, Beard::moustache, {0.16, 0.38, 0.78}, {0.9, 0.9, 0.9}, 0.55, true, true, false},
    {"JACK CORRIGAN", "THUNDER", 0, Hair::flatTop, brown, Beard::none, {0.20, 0.30, 0.65}, {0.9, 0.9, 0.2}, 0.6, false, false, false},
    {"MICKEY DUNN", "THE MOLE", 1, Hair::buzz, black, Beard::moustache, {0.35, 0.25, 0.18}, {0.9, 0.9, 0.9}, 0.35, false, true, false},
    {"BRUNO SANTANA", "BULLDOZER", 3, Hair::bald, black, Beard::goatee, {0.75, 0.12, 0.12}, {0.95, 0.95, 0.95}, 0.85, false, false, false},
    {"EDDIE VANCE", "SUGARFOOT", 5, Hair::afro, black, Beard::none, {0.55, 0.25, 0.65}, {0.98, 0.76, 0.18}, 0.25, false, false, true},
    {"MARCUS BELL", "DING DONG", 4, Hair::flatTop, black, Beard::stubble, {0.98, 0.80, 0.20}, {0.20, 0.66, 0.32}, 0.4, false, false, false},
    {"NATE ORTEGA", "HURRICANE", 2, Hair::ponytail, black, Beard::goatee, {0.15, 0.55, 0.60}, {0.9, 0.9, 0.9}, 0.65, false, false, true},
    {"TITO REYES", "QUICKSILVER", 2, Hair::slick, black, Beard::moustache, {0.80, 0.82, 0.86}, {0.2, 0.4, 0.9}, 0.45, false, false, false},
    {"WALT BRENNAN", "BRICK WALL", 0, Hair::buzz, greyHair, Beard::full, {0.55, 0.18, 0.12}, {0.3, 0.3, 0.3}, 0.7, true, true, false},
    {"DUKE HARLOW", "THE DUKE", 1, Hair::slick, blond, Beard::none, {0.45, 0.15, 0.45}, {0.95, 0.95, 0.95}, 0.3, false, false, false},
    {"FRANK MERCER", "THE DANCER", 0, Hair::curls, brown, Beard::none, {0.50, 0.75, 0.95}, {0.95, 0.95, 0.95}, 0.2, false, false, false},
    {"IVAN PETROV", "THE SIBERIAN", 0, Hair::buzz, blond, Beard::none, {0.82, 0.16, 0.18}, {0.95, 0.95, 0.95}, 0.9, true, false, false},
    {"KENJI MORI", "LIGHTNING", 1, Hair::long_, black, Beard::none, {0.95, 0.95, 0.95}, {0.82, 0.16, 0.18}, 0.55, false, false, true},
    {"HUGO LAMBERT", "THE PROFESSOR", 1, Hair::slick, greyHair, Beard::full, {0.25, 0.25, 0.30}, {0.9, 0.9, 0.9}, 0.35, false, false, false},
    {"DIEGO FUENTES", "EL TORO", 3, Hair::mohawk, black, Beard::goatee, {0.85, 0.10, 0.15}, {0.98, 0.76, 0.18}, 0.9, false, true, false},
    {"SAMSON OKAFOR", "THE MOUNTAIN", 5, Hair::bald, black, Beard::goatee, {0.60, 0.32, 0.10}, {0.95, 0.95, 0.95}, 0.6, false, false, false},
    {"LARS EKLUND", "THE VIKING", 0, Hair::long_, blond, Beard::full, {0.16, 0.38, 0.78}, {0.95, 0.95, 0.95}, 0.75, false, false, false},
    {"RAFAEL CRUZ", "PATCHES", 3, Hair::curls, black, Beard::stubble, {0.90, 0.45, 0.10}, {0.2, 0.2, 0.2}, 0.5, true, true, true},
    {"BARON WOLFE", "STONE JAW", 2, Hair::flatTop, greyHair, Beard::moustache, {0.30, 0.30, 0.34}, {0.82, 0.16, 0.18}, 0.8, true, false, false},
    {"CYRUS KING", "THE ENGINE", 4, Hair::buzz, black, Beard::goatee, {0.98, 0.76, 0.18}, {0.10, 0.11, 0.16}, 0.7, false, false, true},
    {"MAX STEELE", "THE CHAMP", 1, Hair::slick, brown, Beard::stubble, {0.98, 0.76, 0.18}, {0.98, 0.76, 0.18}, 0.65, false, false, false},
}};

// Opponent N, 1 to 30.
inline const FighterLook& opponent(int n) { return opponents.at(static_cast<std::size_t>(n - 1)); }

}  // namespace assetgen::looks
