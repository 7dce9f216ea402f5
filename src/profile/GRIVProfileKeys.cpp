/*
 * Gathers the separately declared profile keys into one constant table, so that code can walk over
 * them or look one up by its text name. All hands out a view of the whole table and Find scans the
 * same table, so the two agree on which keys exist. Nothing is built or changed at run time, so
 * there is no setup call and no order to keep between them.
 */
#include "profile/GRIVProfileKeys.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

using G = GRIVProfileKeys;

// The array's length and element type are deduced from this list, so a new key needs only a new
// entry, of the same type as the others. The list is kept by hand: a key declared in
// GRIVProfileKeys but left out here still compiles, yet All skips it and Find returns null for its
// name. Being constexpr, the table is ready even for initializers of other static objects.
constexpr std::array kAllKeys{G::LifePlayer,
                              G::Sound,
                              G::Music,
                              G::TempIndex,
                              G::ScoreNow,
                              G::BestScore,
                              G::CountItemStar,
                              G::CountItemShip,
                              G::CountItemShovel,
                              G::CountItemShield,
                              G::CountItemGun,
                              G::CountItemLife,
                              G::CountItemBomb,
                              G::CountItemClock,
                              G::CountItemHelper,
                              G::BuyTankLaser,
                              G::IndexSkinTankPlayer,
                              G::BuyBGGrass,
                              G::BuyBGBrow,
                              G::BuyBGPurple,
                              G::IndexBG,
                              G::IsLoadBackGame,
                              G::IndexStage,
                              G::IndexMap,
                              G::IsModePlay,
                              G::MapNameConstruction,
                              G::IndexNiceMap,
                              G::NotifyAllLife,
                              G::DataStarMapNice,
                              G::DataStarConstructions,
                              G::DataNameConstructions,
                              G::NumberSlotSave,
                              G::IdentifierDaily,
                              G::IdentifierFullLife,
                              G::Life,
                              G::TimeRecruitTicks,
                              G::LevelTankPlayer,
                              G::LevelFlag,
                              G::ItemSwimming,
                              G::StageMap,
                              G::AllMap,
                              G::TankMap,
                              G::CheckLevelMap,
                              G::ReviavalTank,
                              G::WinGame,
                              G::SeenVideoGetLife,
                              G::MoveMapGame,
                              G::BestScoreLeaderBoard,
                              G::MaxLevelStageLeaderBoard,
                              G::RemoveAds,
                              G::ShowAnimationStage,
                              G::LevelStageGame,
                              G::AmountItemShovel,
                              G::AmountItemShield,
                              G::AmountItemStar,
                              G::AmountItemHelper,
                              G::GoldPlayer,
                              G::CountTankLevel01,
                              G::CountTankLevel02,
                              G::CountTankLevel03,
                              G::CountTankLevel04,
                              G::CountFireBullet,
                              G::CountTankLevelUp,
                              G::CountTankLevelDown,
                              G::CountStopGame,
                              G::CountContinueGame,
                              G::TimeDoneMap,
                              G::TimeDoneStage,
                              G::TimeDoneFullStage,
                              G::TimeOpenApplication,
                              G::IsTankHelper,
                              G::IsPlayGameShowRating,
                              G::ControlsHintShown,
                              G::Reminders,
                              G::FirstPlayGame};

}  // namespace

// The span refers to the static table and copies nothing, so it stays valid for the whole run. Its
// order is that of the list above.
std::span<const ProfileKey> GRIVProfileKeys::All() {
  return kAllKeys;
}

// Linear search by exact, case-sensitive name; if two entries shared a name, the earlier one would
// win.
const ProfileKey* GRIVProfileKeys::Find(std::string_view name) {
  const auto found = std::find_if(kAllKeys.begin(), kAllKeys.end(),
                                  [name](const ProfileKey& key) { return key.name == name; });
  // An unknown name gives null, so callers must test the result. Otherwise the pointer leads into
  // the static table and must not be deleted. The table holds copies, so compare keys by content,
  // not by address with the GRIVProfileKeys constants.
  return found == kAllKeys.end() ? nullptr : &*found;
}

}  // namespace orv
