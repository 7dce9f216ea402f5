/*
 * Turns a list of pack failures into a screen-filling message whose only control is a Quit button.
 * Awake gets the text from PackFailure, logs it and calls Build, which puts the same text on a
 * canvas. Both steps share lines_, so it must be filled before Build runs.
 */
#include "battlefield/PackErrorScreen.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/ButtonKeyBinding.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

namespace {}  // namespace

void PackErrorScreen::Awake() {
  lines_ = PackFailure::Explain(failures_);
  for (const auto& line : lines_) {
    // The blank spacer line is for the screen only and would be an empty entry in the log.
    if (!line.empty()) Log::Error() << line;
  }
  Build();
}

void PackErrorScreen::Build() {
  Canvas& canvas = UiBuilder::CreateCanvas(engine(), "PackErrorCanvas", 1000);
  GameObject& root = canvas.gameObject();
  UiBuilder::CreateImage(root, "Backdrop", Sprite(), Anchor::kCentre, {0, 0}, {1280, 720})
      .SetColor(Color::Bytes(24, 18, 20));

  Text& title = UiBuilder::CreateText(root, "Title", kTitle, 40, Anchor::kTop, {0, -48}, {1180, 56});
  title.bold = true;
  title.SetColor(Color::Bytes(240, 110, 90));

  std::string body;
  for (std::size_t i = 1; i < lines_.size(); ++i) body += lines_[i] + "\n";
  UiBuilder::CreateText(root, "Details", body, 20, Anchor::kTop, {0, -130}, {1180, 440},
                        TextAnchor::UpperLeft);

  Button& quit = UiBuilder::CreateButton(root, "Quit", Sprite(), "Quit", Anchor::kBottom, {0, 60}, {220, 60});
  if (auto* face = quit.gameObject().GetComponent<Image>()) face->SetColor(Color::Bytes(150, 50, 40));
  quit.gameObject().AddComponent<ButtonKeyBinding>(std::vector<Key>{Key::Escape, Key::Enter},
                                                   std::vector<PadButton>{PadButton::A});
  // Captures the engine's address, not this component, so the click needs nothing from the screen
  // itself.
  quit.onClick.AddListener([engine = &engine()] { engine->Quit(); });
}

}  // namespace orv
