/*
 * Checks that the component directory hands out the same managers as a direct search of the scene
 * by tag or name, both in a first battle and after the scene is loaded again. The directory
 * outlives the reload while the managers do not, so its answers have to follow the new scene.
 */
#include <gtest/gtest.h>

#include "battlefield/GRIVExplosion.h"
#include "battlefield/GRIVMapManager.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVTankController.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVTankManager.h"
#include "match/ScenePlay.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

class GetComponentTest : public BattleFixture {};

TEST_F(GetComponentTest, TheDirectoryAnswersTheManagersOfTheSceneOnTheirTaggedObjects) {
  StartBattle(TestMap());
  auto& directory = GRIVGetComponent::Instance(engine());
  EXPECT_EQ(directory.TankManager(), engine().FindWithTag("TankManager")->GetComponent<GRIVTankManager>());
  // The tank manager and the tank controller sit on one tagged object, so the type asked for tells
  // them apart; the play manager shares its object with the headquarters, and the map manager with
  // the explosion, in the same way.
  EXPECT_EQ(directory.TankController(),
            engine().FindWithTag("TankManager")->GetComponent<GRIVTankController>());
  EXPECT_EQ(directory.BulletManager(),
            engine().FindWithTag("BulletManager")->GetComponent<GRIVBulletManager>());
  EXPECT_EQ(directory.ItemManager(), engine().FindWithTag("ItemManager")->GetComponent<GRIVItemManager>());
  EXPECT_EQ(directory.GamePlayManager(),
            engine().FindWithTag("GamePlayManager")->GetComponent<GRIVGamePlayManager>());
  EXPECT_EQ(directory.HeadQuater(), engine().FindWithTag("GamePlayManager")->GetComponent<GRIVHeadQuater>());
  EXPECT_EQ(directory.MapManager(), engine().FindWithTag("MapManager")->GetComponent<GRIVMapManager>());
  EXPECT_EQ(directory.Explosion(), engine().FindWithTag("MapManager")->GetComponent<GRIVExplosion>());
  EXPECT_EQ(directory.TankPlayer(), engine().Find("TankPlayer"));
}

TEST_F(GetComponentTest, AfterAReloadTheFirstDirectoryAnswersTheNewScenesManagers) {
  StartBattle(TestMap());
  GRIVGetComponent* first = &GRIVGetComponent::Instance(engine());
  // Held as a Ref, which can be tested after its target is destroyed; the check below reads false
  // once the reload has removed the old manager.
  Ref<GRIVTankManager> oldTanks = first->TankManager();
  engine().scenes().LoadScene(kScenePlayName);
  Frames(3);
  EXPECT_FALSE(oldTanks);
  // The new scene must not leave a second directory beside the first: one is found, at the same
  // address as before the reload.
  EXPECT_EQ(engine().FindObjectsOfType<GRIVGetComponent>().size(), 1u);
  EXPECT_EQ(&GRIVGetComponent::Instance(engine()), first);
  ASSERT_NE(first->TankManager(), nullptr);
  EXPECT_EQ(first->TankManager(), engine().FindObjectOfType<GRIVTankManager>());
  EXPECT_EQ(first->TankPlayer(), engine().Find("TankPlayer"));
}

}  // namespace
}  // namespace orv::test
