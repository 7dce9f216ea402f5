/*
 * Builds UI objects in layers: CreateRect makes a child object with a placed RectTransform,
 * CreateImage and CreateText each add one component to such a rectangle, and CreateButton puts a
 * text inside an image. CreateCanvas makes an object without naming a parent, for the others to
 * hang under. Callers get references to the finished components.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace orv {

Canvas& UiBuilder::CreateCanvas(Engine& engine, std::string name, int order) {
  GameObject& object = engine.CreateObject(std::move(name));
  object.AddComponent<RectTransform>();
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.overlayOrder = order;
  return canvas;
}

RectTransform& UiBuilder::CreateRect(GameObject& parent, std::string name, Vec2 anchor, Vec2 position,
                                     Vec2 size) {
  GameObject& object = parent.engine().CreateObject(std::move(name), &parent);
  RectTransform& rect = object.AddComponent<RectTransform>();
  // The anchor is passed twice, the second time as the pivot: with {1, 1} and a zero position the
  // two top-right corners meet.
  rect.Place(anchor, position, size, anchor);
  return rect;
}

Image& UiBuilder::CreateImage(GameObject& parent, std::string name, Sprite sprite, Vec2 anchor, Vec2 position,
                              Vec2 size) {
  RectTransform& rect = CreateRect(parent, std::move(name), anchor, position, size);
  Image& image = rect.gameObject().AddComponent<Image>(std::move(sprite));
  // Reads the border from the image, since the parameter has already been moved from. A sprite
  // without a border leaves the image's default type.
  if (image.sprite().border.any()) image.type = Image::Type::Sliced;
  return image;
}

Text& UiBuilder::CreateText(GameObject& parent, std::string name, std::string text, float fontSize,
                            Vec2 anchor, Vec2 position, Vec2 size, TextAnchor alignment) {
  RectTransform& rect = CreateRect(parent, std::move(name), anchor, position, size);
  Text& label = rect.gameObject().AddComponent<Text>(std::move(text));
  label.fontSize = fontSize;
  label.alignment = alignment;
  return label;
}

Button& UiBuilder::CreateButton(GameObject& parent, std::string name, Sprite sprite, std::string label,
                                Vec2 anchor, Vec2 position, Vec2 size) {
  Image& image = CreateImage(parent, std::move(name), std::move(sprite), anchor, position, size);
  GameObject& object = image.gameObject();
  // The label's parent is the image's own object, so it goes where the button goes.
  Text& text = CreateText(object, "Text", std::move(label), 24, {0.5f, 0.5f}, {}, size);
  text.rectTransform()->Stretch();
  text.bold = true;
  return object.AddComponent<Button>();
}

}  // namespace orv
