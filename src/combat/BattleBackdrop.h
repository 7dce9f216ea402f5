#pragma once

namespace orv {

class Engine;
class GRIVBGChange;
class PackArt;

// The field's camera and the theme background behind it, as the battle and the editor both show them.
class BattleBackdrop {
 public:
  // Creates the main camera over the field and the background that shows the chosen theme; returns the
  // background's theme switcher.
  static GRIVBGChange& Create(Engine& engine, const PackArt& art);
};

}  // namespace orv
