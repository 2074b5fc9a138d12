#include "match/MatchEffects.h"

namespace boxing {

void MatchEffects::build() {}
void MatchEffects::playStanceAnimation() {}
void MatchEffects::playPunchAnimation() {}
void MatchEffects::playPunchedAnimation() {}
void MatchEffects::playKOAnimation() {}
void MatchEffects::pauseEnemySprite() {}
void MatchEffects::resumeEnemySprite() {}
void MatchEffects::showEnemyTurnLabel() {}
void MatchEffects::hideEnemyTurnLabel() {}
void MatchEffects::removeEnemyDefendedMarkers() {}
void MatchEffects::buildEnemyDefendedMarkers() {}
void MatchEffects::buildPlayerDefendedMarkers() {}
void MatchEffects::hidePlayerDefendedMarkers() {}
void MatchEffects::showPlayerDefendedMarkers() {}
void MatchEffects::showPlayerDefendedMarker(int) {}
void MatchEffects::showEnemyDefendedMarker(int) {}
void MatchEffects::hideEnemyDefendedMarkers() {}
void MatchEffects::removeDefendedMarkers() {}
void MatchEffects::sendDefendedMarkersToBack() {}
void MatchEffects::bringDefendedMarkersToFront() {}
void MatchEffects::enemyHealthDamageStarAnimation(int, std::string_view) {}
void MatchEffects::playerActionDamageStarAnimation() {}
void MatchEffects::playerHealthDamageStarAnimation(int) {}
void MatchEffects::playerStaminaDamageStarAnimation(int) {}
void MatchEffects::enemyHealthPlusStarAnimation(int, std::string_view) {}
void MatchEffects::playerActionPlusStarAnimation() {}
void MatchEffects::playerHealthPlusStarAnimation(int) {}
void MatchEffects::playerStaminaPlusStarAnimation(int) {}
void MatchEffects::fadeInGreyScreen(engine::Ms, double) {}
void MatchEffects::fadeOutGreyScreen(engine::Ms) {}
const std::string& MatchEffects::defendedFrameName(int value) const { return defendedFrameNames_[value < 1 ? 1 : (value > 12 ? 12 : value)]; }
const std::string& MatchEffects::damageStarFrameName(int amount) const { return damageStarFrameNames_[static_cast<std::size_t>(amount < 0 ? 0 : (amount > 20 ? 20 : amount))]; }
const std::string& MatchEffects::plusStarFrameName(int amount) const { return plusStarFrameNames_[static_cast<std::size_t>(amount < 0 ? 0 : (amount > 20 ? 20 : amount))]; }

}  // namespace boxing
