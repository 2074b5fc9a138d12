#pragma once
// How bouts are numbered: 1 to 60, twenty to a championship, and bout n + 10 the rematch
// of bout n against the same opponent.

namespace boxing {

inline constexpr int boutCount = 60;

// The opponent art of a bout, 1 to 30: bout n and its rematch n + 10 share it; bouts
// 1-20 use arts 1-10, bouts 21-40 arts 11-20, bouts 41-60 arts 21-30.
constexpr int opponentNumber(int bout) { return ((bout - 1) % 10) + 1 + 10 * ((bout - 1) / 20); }

// The tutorial comes before this bout, and only before it.
inline constexpr int tutorialBout = 1;

}  // namespace boxing
