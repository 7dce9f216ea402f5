/*
 * Shows the purchase confirmation and turns a button press, the back key or the dialog's
 * destruction into a single call of the callback. Open puts the component on a canvas of its own,
 * and Awake builds the panel there. Confirm and Cancel go through Answer to Report, whose
 * reported_ flag lets only the first outcome out.
 */
#include "platform/purchases/PurchaseDialog.h"

#include "platform/core/Engine.h"
#include "platform/services/ServiceArt.h"
#include "platform/services/ServiceScreen.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Closable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

namespace {

constexpr Vec2 kPanelSize{600, 380};
constexpr Vec2 kButtonSize{220, 60};
const Color kBackdrop = Color::Bytes(0, 0, 0, 190);
const Color kGold = Color::Bytes(250, 214, 90);
const Color kQuiet = Color::Bytes(170, 176, 198);

}  // namespace

PurchaseDialog& PurchaseDialog::Open(Engine& engine, const StoreProduct& product, Answered answered) {
  Canvas& canvas = ServiceScreen::CreateCanvas(engine, "PurchaseDialog", kOverlayOrder);
  return canvas.gameObject().AddComponent<PurchaseDialog>(product, std::move(answered));
}

void PurchaseDialog::Awake() {
  Build();
}

void PurchaseDialog::Build() {
  const ServiceArt art(engine());
  ServiceScreen::CreateBackdrop(gameObject(), kBackdrop);
  Image& panel = UiBuilder::CreateImage(gameObject(), "Panel", {}, Anchor::kCentre, {}, kPanelSize);
  art.Paint(panel, "panel", Color::Bytes(44, 50, 72));
  GameObject& p = panel.gameObject();

  Text& title = UiBuilder::CreateText(p, "Title", "CONFIRM PURCHASE", 34, Anchor::kTop, {0, -28}, {540, 48});
  title.bold = true;
  Text& name =
      UiBuilder::CreateText(p, "Product", product_.localizedTitle, 30, Anchor::kCentre, {0, 70}, {540, 44});
  name.bold = true;
  productText_ = name;
  Text& price =
      UiBuilder::CreateText(p, "Price", product_.localizedPrice, 44, Anchor::kCentre, {0, 16}, {540, 56});
  price.bold = true;
  price.SetColor(kGold);
  priceText_ = price;
  UiBuilder::CreateText(p, "Note", "Paid once, kept on this computer.", 22, Anchor::kCentre, {0, -40},
                        {540, 32})
      .SetColor(kQuiet);

  // The button centres lie 260 apart (-130 to 130) and each button is 220 wide, which leaves a gap
  // of 40 between them.
  Button& confirm =
      UiBuilder::CreateButton(p, "Confirm", {}, "Confirm", Anchor::kBottom, {-130, 32}, kButtonSize);
  art.Paint(*confirm.gameObject().GetComponent<Image>(), "button_green", Color::Bytes(60, 160, 80));
  confirm.onClick.AddListener([this] { Confirm(); });
  confirm_ = confirm;
  Button& cancel =
      UiBuilder::CreateButton(p, "Cancel", {}, "Cancel", Anchor::kBottom, {130, 32}, kButtonSize);
  art.Paint(*cancel.gameObject().GetComponent<Image>(), "button_red", Color::Bytes(200, 70, 60));
  cancel.onClick.AddListener([this] { Cancel(); });
  cancel_ = cancel;
  // The back key answers as Cancel does.
  auto& back = gameObject().AddComponent<Closable>();
  back.onBack = [this] { Cancel(); };
  back.firstFocus = cancel;
}

// Reports before destroying, because OnDestroy reports false. After Confirm, Report(true) has
// already set reported_, so the later Report(false) returns at once and the purchase stays
// confirmed.
void PurchaseDialog::Answer(bool confirmed) {
  if (reported_) return;
  Report(confirmed);
  engine().Destroy(gameObject());
}

// Gives the caller an answer when the dialog goes away unanswered, for example with its canvas.
void PurchaseDialog::OnDestroy() {
  Report(false);
}

void PurchaseDialog::Report(bool confirmed) {
  if (reported_) return;
  // Set before the callback runs, so that answered() is already true inside it and a nested
  // Confirm or Cancel does nothing. An empty callback is skipped, as calling an empty
  // std::function throws.
  reported_ = true;
  if (answered_) answered_(confirmed);
}

}  // namespace orv
