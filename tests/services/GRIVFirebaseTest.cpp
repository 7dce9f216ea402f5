/*
 * Checks that the analytics front is a single object per engine and that its reports change
 * nothing a player could notice. The first two tests follow the instance through creation, a
 * duplicate, a scene load and adoption of one already placed. The last takes snapshots of the
 * profile's keys, the data folder and the object count, runs the reports and an upload, and
 * compares.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "services/GRIVFirebaseManager.h"
#include "services/GRIVFirebaseStorage.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

class GRIVFirebaseTest : public test::ProfileFixture {
 protected:
  // The data folder's files with their sizes.
  std::set<std::pair<std::string, std::uintmax_t>> Files() const {
    // Path and size together make the comparison catch added, removed and resized files; a rewrite
    // that keeps the length would pass unnoticed.
    std::set<std::pair<std::string, std::uintmax_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder())) {
      if (entry.is_regular_file()) files.emplace(entry.path().string(), entry.file_size());
    }
    return files;
  }
  Engine engine;
};

TEST_F(GRIVFirebaseTest, InstanceIsMadeOnceAndOutlivesScenes) {
  // LoadScene below needs a scene of this name; its builder is empty, so an object found
  // afterwards must have outlived the change.
  engine.scenes().Register("Next", [](Engine&) {});
  GRIVFirebaseManager& first = GRIVFirebaseManager::Instance(engine);
  EXPECT_EQ(first.gameObject().name(), "GRIVFirebaseManager");
  EXPECT_EQ(&GRIVFirebaseManager::Instance(engine), &first);

  // A second component on another object must be gone after the scene change and one frame. The
  // count of one together with the unchanged address proves that the survivor is the first
  // instance, not the copy.
  engine.CreateObject("Copy").AddComponent<GRIVFirebaseManager>();
  engine.scenes().LoadScene("Next");
  engine.Frame(0.02f);
  EXPECT_EQ(engine.FindObjectsOfType<GRIVFirebaseManager>().size(), 1u);
  EXPECT_EQ(&GRIVFirebaseManager::Instance(engine), &first);
}

TEST_F(GRIVFirebaseTest, AnInstanceInTheSceneIsAdoptedAndNamed) {
  // A new engine, in which Instance has not been called yet, so the placed component is there
  // before the first lookup.
  Engine fresh;
  auto& placed = fresh.CreateObject("Analytics").AddComponent<GRIVFirebaseManager>();
  EXPECT_EQ(&GRIVFirebaseManager::Instance(fresh), &placed);
  EXPECT_EQ(placed.gameObject().name(), "GRIVFirebaseManager");
}

// Reports and the map upload accept anything and leave no trace.
TEST_F(GRIVFirebaseTest, ReportsAndUploadHaveNoEffect) {
  GRIVFirebaseManager& analytics = GRIVFirebaseManager::Instance(engine);
  // The snapshots come after Instance, so the object made for the manager is already in the
  // baseline and does not count as a trace.
  const auto keys = store().Keys();
  const auto files = Files();
  const auto objects = engine.objectCount();
  analytics.LogTrackingEventScene("SCENE_FLASH", "OPEN", 1);
  analytics.LogTrackingEventPopup("POPUP_FREE_GOLD", "CLOSE", 1);
  analytics.LogTrackingClickButton("BUTTON_MENU", "CLICK", 1);
  analytics.LogTrackingEventIAP("POPUP_REMOVE_ADS", "OPEN", "FAILED", 1);
  analytics.LogTrackingTime("TIME_DONE_A_MAP", "TIME", 95, true, 7, "SECONDS");
  analytics.LogTrackingEventInGamePlay("COUNT_FIRE_BULLET", "COUNT", 120, "TURN");
  analytics.LogTrackingEventItem("ITEM_STAR", "ITEM", 2, "NUMBER");
  analytics.LogTrackingStatusIAP("REMOVE_ADS_PURCHASING_FIREBASE", "SUCCESS");
  // Empty names and negative numbers must be taken as quietly as ordinary values.
  analytics.LogTrackingLevelMap("", "", -1, -1);
  analytics.LogTrackingItemShop("BG_GRASS", "USING");
  GRIVFirebaseStorage::Instance(engine).UploadStorage("MapContruction", "Android", "Map_1_2.json");
  EXPECT_EQ(store().Keys(), keys);
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(engine.objectCount(), objects + 1);  // the upload front's own object
}

}  // namespace
}  // namespace orv
