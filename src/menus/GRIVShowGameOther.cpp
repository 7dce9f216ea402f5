/*
 * Rotates a promotion button through the names in WebConfig's PromoteDic. A coroutine started from
 * Start picks the current name and holds it for kShowSeconds. OnCallBack turns that name's picture
 * into a sprite; both the coroutine and the web service's picture-ready event call it, so a
 * picture that arrives late still appears. Update decides each frame, from the state these methods
 * leave behind, whether the button is visible.
 */
#include "menus/GRIVShowGameOther.h"

#include "audio/GRIVSoundManager.h"
#include "backend/GRIVWebService.h"
#include "backend/WebConfig.h"
#include "menus/GRIVPromotion.h"
#include "platform/core/WhileAlive.h"
#include "platform/device/Device.h"
#include "platform/render/Animator.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace orv {

void GRIVShowGameOther::Start() {
  _started = true;
  _client = GRIVWebService::Instance(engine());
  _Subscribe();
  StartRoutine(ShowGameOther());
}

void GRIVShowGameOther::OnEnable() {
  if (_started) _Subscribe();
}

void GRIVShowGameOther::OnDisable() {
  _Unsubscribe();
}

void GRIVShowGameOther::_Subscribe() {
  // A nonzero handle means the handler is already registered, so Start and OnEnable can both call
  // this without registering it twice.
  if (!_client || _subscription != 0) return;
  _subscription = _client->onResourcePromoteReady.Add(WhileAlive(*this, &GRIVShowGameOther::OnCallBack));
}

void GRIVShowGameOther::_Unsubscribe() {
  if (_client && _subscription != 0) _client->onResourcePromoteReady.Remove(_subscription);
  // Zero marks the handler as removed, which lets the next OnEnable register it again.
  _subscription = 0;
}

std::vector<std::string> GRIVShowGameOther::AddElementIntoList() {
  std::vector<std::string> names;
  for (const auto& [name, item] : WebConfig::Instance().PromoteDic) names.push_back(name);
  return names;
}

// The list may arrive, change or empty while the menu is up; an empty list hides the button until the next
// showing of the menu.
Routine GRIVShowGameOther::ShowGameOther() {
  tags = AddElementIntoList();
  if (tags.empty()) {
    co_await NextFrame();
    co_return;
  }
  FlagShowGameOther = true;
  std::size_t index = 0;
  while (true) {
    // Set before the call, because OnCallBack ignores any name that differs from tagGame.
    tagGame = tags[index];
    OnCallBack(*tagGame);
    co_await WaitForSeconds(kShowSeconds);
    // With three names the index runs 0, 1, 2; only then is the list read again, so a changed list
    // takes effect between rounds.
    if (index + 1 < tags.size()) {
      ++index;
      continue;
    }
    tags = AddElementIntoList();
    index = 0;
    if (tags.empty()) {
      tagGame.reset();
      co_return;
    }
  }
}

void GRIVShowGameOther::OnCallBack(const std::string& tag) {
  const auto& promoted = WebConfig::Instance().PromoteDic;
  const auto item = promoted.find(tag);
  // An empty tagGame is unequal to every name, so pictures that become ready after the rotation
  // has ended change nothing.
  if (item == promoted.end() || !item->second.ImageData || tag != tagGame) return;
  _showing = _SpriteOf(tag, item->second.ImageData);
  if (!btnShowGameOther) return;
  if (auto* image = btnShowGameOther->GetComponent<Image>()) image->SetSprite(_showing);
}

Sprite GRIVShowGameOther::_SpriteOf(const std::string& tag, const std::shared_ptr<const RgbaImage>& picture) {
  auto& entry = _sprites[tag];
  // A new picture object under the same name gets a new texture. The entry keeps the old picture
  // alive, so its address cannot be reused and mistaken for a match.
  if (entry.first != picture || !entry.second) {
    Sprite sprite = Sprite::Whole(Texture::Create(*picture), tag, 0.01f);
    sprite.pivot = {0, 0};
    entry = {picture, std::move(sprite)};
  }
  return entry.second;
}

void GRIVShowGameOther::Update() {
  const bool reachable = Device::InternetReachability() != NetworkReachability::NotReachable;
  _SetVisible(reachable && tagGame && _showing && FlagShowGameOther);
}

void GRIVShowGameOther::_SetVisible(bool visible) {
  // Update calls this every frame, so the components are touched only on a change. _visible starts
  // as true, which makes the first hidden result take effect.
  if (visible == _visible || !btnShowGameOther) return;
  _visible = visible;
  if (auto* image = btnShowGameOther->GetComponent<Image>()) image->SetEnabled(visible);
  if (auto* button = btnShowGameOther->GetComponent<Button>()) button->SetEnabled(visible);
  if (auto* animator = btnShowGameOther->GetComponent<Animator>()) animator->SetEnabled(visible);
  btnShowGameOther->SetActive(visible);
}

void GRIVShowGameOther::PressButtonClickShowPopupGameOther() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  if (!_Promotion || !tagGame) return;
  _Promotion->Show(true);
  const auto& promoted = WebConfig::Instance().PromoteDic;
  const auto item = promoted.find(*tagGame);
  if (item == promoted.end()) return;
  _Promotion->UpdateInfoPromotion(_showing, item->second.GameName, item->second.Description,
                                  item->second.LinkAndroid);
}

}  // namespace orv
