#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace orv {

class Button;
class Image;
class Text;

// The more-games panel: three slots, each cycling through its own few of our other games (name, cover and a
// button that opens the game's store page), changing every timeWating seconds while the panel is up.
class GRIVMoreGame : public Component {
 public:
  static constexpr std::size_t kSlots = 3;

  // Set when the scene is built: the covers, indexed like the more-games name table, and the slots.
  std::vector<Sprite> _ListSpriteGame;
  std::array<Ref<Text>, kSlots> _ListNameGame;
  std::array<Ref<Image>, kSlots> _ListImageIconGame;
  std::array<Ref<Button>, kSlots> _ListButtonIconGame;
  float timeWating = 5;
  // For each slot, the table indexes it cycles through.
  std::array<std::vector<int>, kSlots> _newListIndexGame{{{0, 1}, {6, 2}, {7, 3}}};

  // Called by the menu each time it opens the panel; the slots' routines end when the panel closes.
  void InitUIiconGame();

 private:
  Routine _CycleSlot(std::size_t slot);
  void _updateShowIconGame(int indexGame, Text* text, Image* image, Button* button);
  void _updateButtonDownLoad(int indexGame, Button& button);
  void _getLinkGame(int indexGame);
};

}  // namespace orv
