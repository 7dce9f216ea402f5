#pragma once

#include <string>
#include <string_view>

#include "platform/core/Vector.h"

namespace orv {

class Button;
class Canvas;
class Engine;
class GameObject;
class Image;
class ServiceArt;

// Shared pieces of the full-screen screens of the local service layers (house ads, leaderboards).
class ServiceScreen {
 public:
  // A canvas over the game's, laid out by the screen's height (720 units high, 960 and more wide from 4:3 to
  // 19.5:9 screens), that survives scene changes.
  static Canvas& CreateCanvas(Engine& engine, std::string name, int order);
  // A backdrop over the whole screen that takes every tap, so nothing below it can be pressed.
  static Image& CreateBackdrop(GameObject& root, Color color);
  // A square close button with the cross icon, hung from the top-right corner of its parent.
  static Button& CreateCloseButton(GameObject& parent, const ServiceArt& art, std::string_view face,
                                   Color fallback, Vec2 position, float size);
};

}  // namespace orv
