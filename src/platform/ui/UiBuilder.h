#pragma once

#include <string>

#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"

namespace orv {

class Button;
class Canvas;
class Engine;
class GameObject;
class Image;
class RectTransform;
class Text;

// Shorthands for scene builders that make UI trees. Positions and sizes are canvas units; `anchor` is the
// point of the parent's rectangle the new one hangs from (and its pivot), e.g. {0, 1} for the top-left
// corner.
class UiBuilder {
 public:
  static Canvas& CreateCanvas(Engine& engine, std::string name, int order = 0);
  static RectTransform& CreateRect(GameObject& parent, std::string name, Vec2 anchor, Vec2 position,
                                   Vec2 size);
  static Image& CreateImage(GameObject& parent, std::string name, Sprite sprite, Vec2 anchor, Vec2 position,
                            Vec2 size);
  static Text& CreateText(GameObject& parent, std::string name, std::string text, float fontSize, Vec2 anchor,
                          Vec2 position, Vec2 size, TextAnchor alignment = TextAnchor::MiddleCenter);
  // A button on a sliced image with a centred label as its child "Text".
  static Button& CreateButton(GameObject& parent, std::string name, Sprite sprite, std::string label,
                              Vec2 anchor, Vec2 position, Vec2 size);
};

}  // namespace orv
