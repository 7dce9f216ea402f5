#include "app/MapOption.h"

#include <charconv>
#include <string>

#include "profile/GRIVDataManager.h"

namespace orv {

namespace {

bool ParseNumber(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool ApplyMapOption(std::string_view text) {
  constexpr std::string_view kNice = "nice:";
  constexpr std::string_view kOwn = "own:";
  int number = 0;
  if (text.starts_with(kOwn)) {
    if (text.size() == kOwn.size()) return false;
    GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::ConstructionNotSave));
    GRIVDataManager::SetMapNameConstruction(text.substr(kOwn.size()));
    return true;
  }
  if (text.starts_with(kNice)) {
    if (!ParseNumber(text.substr(kNice.size()), number) || number < 1) return false;
    GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::MapNice));
    GRIVDataManager::SetIndexNiceMap(number);
    return true;
  }
  if (!ParseNumber(text, number) || number < 0 || number > 419) return false;
  GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::Classic));
  GRIVDataManager::SetLevelFlag(number);
  return true;
}

}  // namespace orv
