/*
 * Writes the battle's numbers and level name into text labels, skipping a label that is not set.
 * The SetFlag methods share one label, so the last call wins.
 */
#include "combat/GRIVHeadQuater.h"

#include "platform/ui/Text.h"
#include "profile/GRIVConfig.h"

namespace orv {

// SetNumberTankNPC only stores the count; call this afterwards to make the change visible.
void GRIVHeadQuater::ChangeTextTankNPC() {
  if (_txtTankNPC) _txtTankNPC->SetText(std::to_string(_numberTankNPC));
}

void GRIVHeadQuater::SetLifeTank(std::string text) {
  if (_txtLifePlayer) _txtLifePlayer->SetText(std::move(text));
}

void GRIVHeadQuater::SetLevelText(std::string text) {
  if (_txtLevel) _txtLevel->SetText(std::move(text));
}

void GRIVHeadQuater::SetFlagTank(int indexFlag) {
  SetLevelText("Level: " + std::to_string(indexFlag));
}

void GRIVHeadQuater::SetFlagTankConstructionNotSave() {
  SetLevelText("Construction");
}

// Save slots count from 0 but are shown from 1: index 0 reads "Your Save: 1".
void GRIVHeadQuater::SetFlagTankConstruction(int index) {
  SetLevelText("Your Save: " + std::to_string(index + 1));
}

void GRIVHeadQuater::SetFlagTankMapNice(int indexMap) {
  const auto& names = GRIVConfig::SAVE_MAP_NICE::NAME_AWESOME_MAP;
  // A number outside the list (a picture map beyond the named ones) leaves the label as it is.
  if (indexMap < 1 || indexMap > static_cast<int>(names.size())) return;
  // Map numbers start at 1, so map 1 takes names[0].
  SetLevelText(std::string(names[static_cast<std::size_t>(indexMap - 1)]));
}

}  // namespace orv
