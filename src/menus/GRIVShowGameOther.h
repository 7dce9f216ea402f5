#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/RgbaImage.h"
#include "platform/core/Component.h"
#include "platform/core/MulticastEvent.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace orv {

class Button;
class GRIVPromotion;
class GRIVWebService;
class Image;

// The menu's promotion button: shows the games of the backend's promotion list one after the other, every
// 4.8 s, with the picture the client already holds, and opens the promotion popup for the game shown. It is
// visible exactly while the network is reachable, a game with a picture is shown and the main buttons are up
// (FlagShowGameOther).
class GRIVShowGameOther : public Component {
 public:
  static constexpr float kShowSeconds = 4.8f;

  bool FlagShowGameOther = false;
  // Set when the scene is built: the button object (with an Image, a Button and an Animator) and the popup.
  Ref<GameObject> btnShowGameOther;
  Ref<GRIVPromotion> _Promotion;

  void PressButtonClickShowPopupGameOther();
  void UpdateFlagShowIcon(bool _Show) { FlagShowGameOther = _Show; }
  // A game's picture is ready: shown at once when it is the game of the moment.
  void OnCallBack(const std::string& tag);
  // The promotion list's game names, in the list's order.
  static std::vector<std::string> AddElementIntoList();

  const std::vector<std::string>& Tags() const { return tags; }
  const std::optional<std::string>& TagGame() const { return tagGame; }
  const Sprite& Showing() const { return _showing; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine ShowGameOther();
  void _Subscribe();
  void _Unsubscribe();
  void _SetVisible(bool visible);
  Sprite _SpriteOf(const std::string& tag, const std::shared_ptr<const RgbaImage>& picture);

  std::vector<std::string> tags;
  std::optional<std::string> tagGame;
  Sprite _showing;
  bool _visible = true;
  bool _started = false;
  Ref<GRIVWebService> _client;
  MulticastEvent<const std::string&>::Subscription _subscription = 0;
  // One texture per picture, made when the picture is first shown.
  std::map<std::string, std::pair<std::shared_ptr<const RgbaImage>, Sprite>> _sprites;
};

}  // namespace orv
