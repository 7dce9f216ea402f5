/*
 * Draws the battle screen's controls and its translucent status panel, and adds them to a sheet by
 * name. AddHud drives it: ControlButton and JoystickBase each build a fresh canvas with colours
 * looked up through Role, and the sheet takes the result. Nothing is kept between calls.
 */
#include <cmath>

#include "ContentSheets.h"
#include "Shapes.h"

namespace orv::art {
namespace {

Rgba Role(const ArtSource& source, const char* role, std::size_t shade) {
  return source.Colour("interface", role, shade);
}

// A round button of the battle screen with an icon in its middle.
Canvas ControlButton(const ArtSource& source, int size, const char* role, const char* icon, int iconScale,
                     bool pressed) {
  const Rgba face = Role(source, role, 0);
  Canvas button = DrawRoundButton(size, Role(source, "edge", 0), pressed ? face.Shade(0.85f) : face,
                                  Role(source, role, 1), Role(source, role, 2));
  if (icon) {
    const Canvas picture = Icon(source, icon, "ui", iconScale);
    // The icon sits 2 pixels above the middle, or 1 when pressed, so it sinks with the button: a
    // 48-pixel icon on a 96-pixel button lands at (24, 22) or (24, 23).
    button.Draw(picture, (size - picture.Width()) / 2, (size - picture.Height()) / 2 - 2 + (pressed ? 1 : 0));
  }
  return button;
}

Canvas JoystickBase(const ArtSource& source, int size) {
  Canvas base(size, size);
  const float c = size / 2.0f;
  FillDisc(base, c, c, c, Role(source, "stick_base", 0));
  FillRing(base, c, c, c - 3, c, Role(source, "stick_base", 1));
  FillRing(base, c, c, c * 0.45f - 1, c * 0.45f, Role(source, "stick_base", 2));
  // Four arrow marks show the directions the stick steers.
  const Rgba mark = Role(source, "stick_base", 1);
  for (int turn = 0; turn < 4; ++turn) {
    // The arrow is drawn pointing up on a canvas as large as the base, so turning that canvas by
    // quarters carries it round the base's centre. Its rows widen from 2 pixels at the tip to 12.
    Canvas arrow(size, size);
    const int tip = 8;
    for (int row = 0; row < 6; ++row)
      arrow.FillRect(static_cast<int>(c) - row - 1, tip + row, row * 2 + 2, 1, mark);
    base.Draw(arrow.Rotated(turn), 0, 0);
  }
  return base;
}

SpriteOptions NineSlice(int border) {
  SpriteOptions options;
  options.border = std::array<int, 4>{border, border, border, border};
  return options;
}

}  // namespace

void AddHud(SpriteSheet& sheet, const ArtSource& source) {
  sheet.Add("joystick_base", JoystickBase(source, 112));
  sheet.Add("joystick_knob", ControlButton(source, 48, "stick_knob", nullptr, 1, false));
  sheet.Add("button_fire", ControlButton(source, 96, "fire", "icon_fire", 3, false));
  sheet.Add("button_fire_pressed", ControlButton(source, 96, "fire", "icon_fire", 3, true));
  // Left without an icon, so an item's picture can be drawn on top; the icon scale then has no
  // effect.
  sheet.Add("button_item", ControlButton(source, 64, "item", nullptr, 1, false));
  sheet.Add("button_item_pressed", ControlButton(source, 64, "item", nullptr, 1, true));
  sheet.Add("button_pause", ControlButton(source, 48, "grey", "icon_pause", 2, false));
  BoxStyle side = BoxStyleOf(source, "panel", 6, 2);
  // Only these two shades turn translucent; the edge keeps its own alpha.
  side.face = side.face.WithAlpha(200);
  side.light = side.light.WithAlpha(200);
  sheet.Add("hud_panel", DrawBox(40, 40, side), NineSlice(12));
}

}  // namespace orv::art
