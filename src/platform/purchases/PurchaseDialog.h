#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/purchases/PurchaseService.h"

namespace orv {

class Button;
class Engine;
class Text;

// The local store's confirmation of a purchase, over the game and blocking every tap below it, on a canvas of
// its own (the object it is added to): the product's title and price, "Confirm" and "Cancel". Answering
// reports once whether the player confirmed, then destroys the dialog; a dialog destroyed any other way
// reports "not confirmed".
class PurchaseDialog : public Component {
 public:
  using Answered = std::function<void(bool confirmed)>;

  // Above the leaderboards, below the ads.
  static constexpr int kOverlayOrder = 25000;

  static PurchaseDialog& Open(Engine& engine, const StoreProduct& product, Answered answered);

  PurchaseDialog(StoreProduct product, Answered answered)
      : product_(std::move(product)), answered_(std::move(answered)) {}

  Button* confirmButton() const { return confirm_.get(); }
  Button* cancelButton() const { return cancel_.get(); }
  const Text* productText() const { return productText_.get(); }
  const Text* priceText() const { return priceText_.get(); }
  bool answered() const { return reported_; }

  void Confirm() { Answer(true); }
  void Cancel() { Answer(false); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Build();
  void Answer(bool confirmed);
  void Report(bool confirmed);

  StoreProduct product_;
  Answered answered_;
  bool reported_ = false;
  Ref<Button> confirm_;
  Ref<Button> cancel_;
  Ref<Text> productText_;
  Ref<Text> priceText_;
};

}  // namespace orv
