#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "platform/storage/SettingsStore.h"
#include "support/TempFolder.h"

namespace orv::test {

// Each test starts as a first run of the game on a fresh device: an empty settings store in a temporary
// folder, no class-level profile, store or backend state, and a wall clock that stands still until the test
// moves it.
class ProfileFixture : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStartTicks = 638'000'000'000'000'000;  // a day in 2022

  void SetUp() override;
  void TearDown() override;

  // What a new process would see: class-level state forgotten, the store reopened from its file (values that
  // were never saved are gone).
  void Restart();
  // A first run again: class-level state forgotten and the store file deleted.
  void StartFresh();
  // The settings store the game uses now.
  SettingsStore& store();
  std::filesystem::path storeFile() const { return folder_.path() / "settings.db"; }
  const std::filesystem::path& folder() const { return folder_.path(); }

  void AdvanceSeconds(std::int64_t seconds) { now_ += seconds * 10'000'000; }
  std::int64_t now() const { return now_; }

 protected:
  // Forgets the class-level profile, store, backend and device state (the store stays open).
  void ForgetClassState();

 private:
  TempFolder folder_;
  std::int64_t now_ = kStartTicks;
};

}  // namespace orv::test
