/*
 * Builds the canvas, the backdrop and the close button that full-screen service screens have in
 * common, by calling UiBuilder and then adjusting what it made. The functions keep no state
 * between them, and each returns a reference so that the caller can go on adjusting the object.
 */
#include "platform/services/ServiceScreen.h"

#include "platform/core/Engine.h"
#include "platform/services/ServiceArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

Canvas& ServiceScreen::CreateCanvas(Engine& engine, std::string name, int order) {
  Canvas& canvas = UiBuilder::CreateCanvas(engine, std::move(name), order);
  canvas.matchWidthOrHeight = 1;
  engine.DontDestroyOnLoad(canvas.gameObject());
  return canvas;
}

Image& ServiceScreen::CreateBackdrop(GameObject& root, Color color) {
  Image& backdrop = UiBuilder::CreateImage(root, "Backdrop", {}, {0.5f, 0.5f}, {}, {});
  backdrop.rectTransform()->Stretch();
  backdrop.SetColor(color);
  return backdrop;
}

Button& ServiceScreen::CreateCloseButton(GameObject& parent, const ServiceArt& art, std::string_view face,
                                         Color fallback, Vec2 position, float size) {
  Button& close = UiBuilder::CreateButton(parent, "Close", {}, "", {1, 1}, position, {size, size});
  art.Paint(*close.gameObject().GetComponent<Image>(), face, fallback);
  // The icon takes five eighths of the button's side: a size of 64 gives a cross of 40.
  Image& cross = UiBuilder::CreateImage(close.gameObject(), "Icon", art.sprite("icon_close"), {0.5f, 0.5f},
                                        {0, 2}, {size * 0.625f, size * 0.625f});
  cross.raycastTarget = false;
  // An image without a sprite would show as a plain coloured square, so zero alpha hides it.
  if (!cross.sprite()) cross.SetColor(Color::Bytes(0, 0, 0, 0));
  return close;
}

}  // namespace orv
