// Any text as the value of any profile key (the first byte picks the key), written as the game writes it
// and read back by the game's profile and the profile tool: nothing may crash or read past a buffer.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backend/IOManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "profile/GRIVDataManager.h"
#include "profile/GRIVProfileKeys.h"
#include "profile/ProfileInspector.h"

namespace {

using DM = orv::GRIVDataManager;

void ReadTheProfile() {
  (void)DM::DataStarMapNice();
  (void)DM::DataStarConstructions();
  (void)DM::DataNameConstructions();
  (void)DM::GetDataStageMap();
  (void)DM::GetDataAllMap();
  (void)DM::GetDataTankMap();
  (void)DM::GetDataCheckLevelMap();
  (void)DM::GetLevelFlag();
  (void)DM::GetGoldPlayer();
  (void)DM::GetTimeDoneMap();
  (void)DM::GetTimeOpenApplication();
  for (const auto& entry : orv::ProfileInspector("").Entries()) (void)entry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (orv::Log::SetConsoleLevel(orv::Log::Level::Error), true);
  (void)quiet;
  if (size == 0) return 0;
  const auto keys = orv::GRIVProfileKeys::All();
  const orv::ProfileKey& key = keys[data[0] % keys.size()];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  orv::Settings::Use(orv::SqliteSettingsStore::Open(":memory:"));
  DM::Unload();
  orv::IOManager::DestroyInstance();
  if (key.value == orv::ProfileValue::PlainInt || key.value == orv::ProfileValue::PlainInt64Text)
    orv::Settings::Store().SetString(key.name, text);
  else
    orv::IOManager::Instance().Set(key.name, text, false);
  ReadTheProfile();
  return 0;
}
