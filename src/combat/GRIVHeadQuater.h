#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Text;

// The battle's status panel: enemies left, spare tanks, and the level label.
class GRIVHeadQuater : public Component {
 public:
  static constexpr int kEnemiesPerMap = 20;

  // Set when the scene is built.
  Ref<Text> _txtTankNPC;
  Ref<Text> _txtLifePlayer;
  Ref<Text> _txtLevel;

  int NumberTankNPC() const { return _numberTankNPC; }
  void SetNumberTankNPC(int number) { _numberTankNPC = number; }

  void ChangeTextTankNPC();
  void SetLifeTank(std::string text);
  // "Level: {0}".
  void SetFlagTank(int indexFlag);
  // "Construction".
  void SetFlagTankConstructionNotSave();
  // "Your Save: {0}" with index + 1.
  void SetFlagTankConstruction(int index);
  // The picture map's name, for picture maps numbered from 1.
  void SetFlagTankMapNice(int indexMap);

 private:
  void SetLevelText(std::string text);

  int _numberTankNPC = kEnemiesPerMap;
};

}  // namespace orv
