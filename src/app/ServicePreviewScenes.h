#pragma once

namespace orv {

class Engine;

// Scenes for looking at the screens of the local service layers (after opening the content packs for their
// art). "HouseAds" plays every house ad in turn, first as a rewarded video, then as an interstitial, each
// closing itself 3 s after its count-down ends. "Leaderboard" shows the leaderboards screen over example
// entries kept in memory (the player's own leaderboard file is not touched).
void BuildHouseAdsPreviewScene(Engine& engine);
void BuildLeaderboardPreviewScene(Engine& engine);

}  // namespace orv
