#include "backend/LocalStoreSaver.h"

#include "backend/IOManager.h"

namespace orv {

namespace {

void SaveIfUsed() {
  // A run that never used the store has nothing cached.
  if (IOManager* store = IOManager::Existing()) store->SaveAll();
}

}  // namespace

void LocalStoreSaver::ApplicationPaused(Engine& /*engine*/, bool paused) {
  if (paused) SaveIfUsed();
}

void LocalStoreSaver::ApplicationQuit(Engine& /*engine*/) {
  SaveIfUsed();
}

}  // namespace orv
