#pragma once
// The match screen's feedback: the ring of the chosen championship, the opponent's animated
// sprite and its four sequences, the damage and plus stars that drift away from the status
// numbers, the defended markers over the rows, the opponent-turn banner and the grey overlay
// under the pause menu. It decides nothing: the turn flow and the move rules call it.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Display.h"
#include "engine/ImageSheet.h"
#include "engine/Types.h"
#include "game/OneBased.h"

namespace atlases {
class SheetInfo;
}

namespace boxing {

struct Match;

class MatchEffects {
public:
    // Frame names of the effect sheets: markers by reduction 1..12, stars by amount 0..20.
    static constexpr int largestMarkerValue = 12;
    static constexpr int largestStarAmount = 20;

    explicit MatchEffects(Match& match) : match_(match) {}

    // The entry step, in this order: the frame-name tables, the ring, the opponent's sprite
    // (playing stance), the seven sounds (MatchSounds::loadSounds), the six opponent markers
    // and the six player markers (all hidden) and the grey overlay at opacity 0.
    void build();

    // The opponent's sequences. Each switches and plays from the first frame, pausing the
    // sprite at once while the pause menu is open; playPunchAnimation also plays the punch
    // sound. Once ko has played no other sequence replaces it; while it plays the opponent
    // is knocked back into the ring, so that his last pose lies on the canvas wherever the
    // screen's edges are (see fallIntoTheRing).
    void playStanceAnimation();
    void playPunchAnimation();
    void playPunchedAnimation();
    void playKOAnimation();
    // The pause menu freezes the sprite and lets it play on.
    void pauseEnemySprite();
    void resumeEnemySprite();

    // The opponent-turn banner "enemyturn.png": a new one fades in and, after its time, out.
    void showEnemyTurnLabel();
    void hideEnemyTurnLabel();

    // Defended markers. The opponent's are rebuilt by the player's defend (remove the six,
    // then build) and shown only with the opponent's labels; the player's show the
    // reduction an opponent defend put on an attack row. A row of value 0 has no marker
    // (its entry is null), so it never shows.
    void removeEnemyDefendedMarkers();
    void buildEnemyDefendedMarkers();
    void buildPlayerDefendedMarkers();
    void hidePlayerDefendedMarkers();
    void showPlayerDefendedMarkers();
    // Marker k of one side, only when its value is above 0 (player: and k within Attacks).
    void showPlayerDefendedMarker(int row);
    void showEnemyDefendedMarker(int slot);
    void hideEnemyDefendedMarkers();
    // Restart and quit remove the twelve markers.
    void removeDefendedMarkers();
    // The pause menu sends the twelve markers behind the ring and brings them back.
    void sendDefendedMarkersToBack();
    void bringDefendedMarkersToFront();

    // Damage stars: part "head" at the opponent's health number, "body" at its stamina number.
    void enemyHealthDamageStarAnimation(int amount, std::string_view part);
    void playerActionDamageStarAnimation();
    void playerHealthDamageStarAnimation(int amount);
    void playerStaminaDamageStarAnimation(int amount);
    // Plus stars, the same places.
    void enemyHealthPlusStarAnimation(int amount, std::string_view part);
    void playerActionPlusStarAnimation();
    void playerHealthPlusStarAnimation(int amount);
    void playerStaminaPlusStarAnimation(int amount);

    // The grey overlay: to the front and fading to `opacity`; fading back to transparent.
    void fadeInGreyScreen(engine::Ms time, double opacity);
    void fadeOutGreyScreen(engine::Ms time);

    // Frame names by value ("defended01", "damagestar00", "plusstar00"); entries outside
    // the tables give the nearest one.
    const std::string& defendedFrameName(int value) const;
    const std::string& damageStarFrameName(int amount) const;
    const std::string& plusStarFrameName(int amount) const;

private:
    enum class StarKind { Damage, Plus };
    // The status numbers a star rises from.
    enum class StatusNumber { EnemyHealth, EnemyStamina, PlayerHealth, PlayerStamina, PlayerActions };
    void starFrom(StarKind kind, StatusNumber number, int amount);
    void buildBackground();
    void buildEnemySprite();
    void buildGreyScreen();
    void switchSequence(const std::string& sequenceName);
    void fallIntoTheRing();
    std::shared_ptr<engine::Image> newMarker(const std::string& markerName, int value, double x, double y);
    // The star keeps to `anchor`'s edges, as the number it rises from does.
    void starAnimation(StarKind kind, const std::string& starName, int amount, double x, double y, double endY,
                       engine::Anchor anchor);

    // The frame names are the same for every bout: made once, shared by every match.
    struct FrameNames {
        OneBased<std::string, largestMarkerValue> defended{};
        std::array<std::string, largestStarAmount + 1> damageStar{};
        std::array<std::string, largestStarAmount + 1> plusStar{};
    };
    static const FrameNames& frameNames();

    Match& match_;
    bool knockedOut_ = false;  // ko has played: the opponent stays down
    std::shared_ptr<const engine::ImageSheet> enemySheet_;  // the opponent's poses
};

}  // namespace boxing
