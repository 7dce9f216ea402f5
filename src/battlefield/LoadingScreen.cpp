/*
 * Puts the pictures of the loading screen in place and then widens the bar to match the loading
 * progress. Start records the bar's full width, and Update computes each later width from it.
 */
#include "battlefield/LoadingScreen.h"

#include <string_view>

#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVLoadingGame.h"
#include "platform/core/GameObject.h"
#include "platform/render/PackArt.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace orv {

namespace {

constexpr std::string_view kSheets[] = {"backgrounds", "menu", "ui"};

void Paint(const PackArt& art, const Ref<Image>& image, std::string_view name) {
  if (!image) return;
  image->SetSprite(art.sprite(name));
  // A sprite with a border is drawn sliced, so its edges keep their shape when the image is
  // stretched.
  image->type = image->sprite().border.any() ? Image::Type::Sliced : Image::Type::Simple;
  image->SetColor(Color::White());
}

}  // namespace

void LoadingScreen::Start() {
  if (!GRIVFlashScene::PacksOpen()) {
    gameObject().SetActive(false);
    return;
  }
  const PackArt art(engine(), kSheets);
  Paint(art, background, "bg_purple");
  Paint(art, intro, "logo");
  Paint(art, barBack, "bar_back");
  Paint(art, barFill, "bar_fill");
  // Has to be read before Update first overwrites the width.
  if (barFill) _fullWidth = barFill->rectTransform()->sizeDelta.x;
}

void LoadingScreen::Update() {
  if (!barFill || !loading) return;
  // The fill grows from the left; it never gets narrower than its two rounded ends.
  const SpriteBorder& ends = barFill->sprite().border;
  const float least = static_cast<float>(ends.left + ends.right);
  // With a full width of 200 and ends of 10 each, progress 0.5 gives 20 + 180 * 0.5 = 110.
  barFill->rectTransform()->sizeDelta.x = least + (_fullWidth - least) * loading->progress();
}

}  // namespace orv
