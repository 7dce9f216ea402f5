#pragma once

#include <functional>
#include <vector>

#include "platform/ads/HouseAds.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Button;
class Engine;
class Image;
class ServiceArt;
class Text;

// One house ad on the screen, over everything else and blocking every tap below it, on a canvas of its own
// (the object it is added to). It plays on real time, so it runs while the game's time scale is 0.
//   Interstitial   the picture draws itself; the close button counts the seconds down and works when the
//                  count-down ends.
//   RewardedVideo  the picture draws itself while a bar fills; the close button is there from the start, but
//                  only closing after the count-down has ended counts as watched to the end.
// Closing reports once whether the ad was watched to the end, then destroys the overlay; an overlay destroyed
// any other way reports "not watched".
class HouseAdOverlay : public Component {
 public:
  enum class Kind { Interstitial, RewardedVideo };
  using Closed = std::function<void(bool watchedToEnd)>;

  // Above every other canvas.
  static constexpr int kOverlayOrder = 30000;

  // Puts a house ad on the screen on a canvas of its own that survives scene changes.
  static HouseAdOverlay& Open(Engine& engine, Kind kind, const HouseAd& ad, float lengthSeconds,
                              Closed closed);

  HouseAdOverlay(Kind kind, const HouseAd& ad, float lengthSeconds, Closed closed);

  Kind kind() const { return kind_; }
  float secondsLeft() const;
  bool watchedToEnd() const { return elapsed_ >= length_; }
  // The close button can be pressed (an interstitial's only once its count-down has ended).
  bool closable() const;
  // The ad has been closed and reported (its object goes at the end of the frame).
  bool closed() const { return reported_; }
  Button* closeButton() const { return close_.get(); }
  const Text* countdownText() const { return countdown_.get(); }
  const Text* statusText() const { return status_.get(); }

  // What the close button does.
  void Close();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void BuildHeader(GameObject& root, const ServiceArt& art);
  void BuildCard(GameObject& root, const ServiceArt& art);
  void BuildPicture(GameObject& card, const ServiceArt& art);
  void BuildProgress(GameObject& root, const ServiceArt& art);
  void Show();
  void Report(bool watched);

  Kind kind_;
  const HouseAd& ad_;
  float length_;
  Closed closed_;
  double startedAt_ = 0;
  float elapsed_ = 0;
  bool reported_ = false;
  bool endShown_ = false;
  Ref<Button> close_;
  Ref<Image> closeIcon_;
  Ref<Text> closeLabel_;
  Ref<Text> countdown_;
  Ref<Text> status_;
  Ref<Image> progress_;
  std::vector<Ref<GameObject>> pieces_;  // in drawing order
};

}  // namespace orv
