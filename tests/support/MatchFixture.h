#pragma once

#include <map>
#include <string>

#include "match/GRIVActionItemType.h"
#include "support/BattleFixture.h"

namespace orv {
class GRIVItemManager;
class GRIVUsedItem;
class ScriptedAds;
class ScriptedGameServices;
}  // namespace orv

namespace orv::test {

// The battle scene with the match flow's services: the ads and game-services doubles, a count of the scenes
// loaded, and helpers that play as a person does (tapping the interface, driving onto pick-ups).
class MatchFixture : public BattleFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedAds& Ads() { return *ads_; }
  ScriptedGameServices& Services() { return *services_; }
  GRIVItemManager& Items();
  GRIVUsedItem& ItemButtons();
  // How often each scene was built since SetUp (the battle scene counts its first start).
  int Loads(const std::string& scene) const;

  // Taps the middle of an interface object, as a finger would, and runs a frame.
  void Tap(const GameObject& ui);
  // A power-up pick-up of a kind (or, for kind -1 and `gold`, a coin of that much gold) a block and a half
  // ahead of the player's tank at its start, facing up.
  GameObject& DropAhead(GRIVActionItemType kind);
  GameObject& DropCoinAhead(int gold);
  // Drives up until the pick-up is taken (or 2 s passed), then stops.
  void DriveOnto(const GameObject& pickUp);
  // Drops and takes a power-up.
  void Take(GRIVActionItemType kind);
  // The player's tank explodes as an enemy's hit would have it (no shield, no boat, below level 4).
  void DestroyPlayer();

 private:
  GameObject& _Ahead(const Template& recipe);

  ScriptedAds* ads_ = nullptr;
  ScriptedGameServices* services_ = nullptr;
  std::map<std::string, int> loads_;
};

}  // namespace orv::test
