#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Button;
class Engine;
class GRIVTankManager;
class Text;

// The item kinds of the battle's item buttons.
enum class ITEM : int { ITEM_SHOVEL = 0, ITEM_SHIELD = 1, ITEM_STAR = 2, ITEM_HELPER = 3, ITEM_NONE = 4 };

// The four buttons of items bought in the shop (shovel, shield, star, helper tank), on the scene object named
// "ItemManager". Each shows the count owned, spends one per press on its effect and then stays locked for its
// cool-down, counted down on the button. The star button is also locked while the player's tank is at its top
// level, the helper button while a helper tank is on the field.
class GRIVUsedItem : public Component {
 public:
  // Set when the scene is built.
  Ref<GRIVTankManager> tankManager;
  Ref<Button> _btnItemShovel, _btnItemShield, _btnItemStar, _btnItemHelper;
  Ref<Text> _txtItemShovel, _txtItemShield, _txtItemStar, _txtItemHelper;
  Ref<Text> _txtCountShovel, _txtCountShield, _txtCountStar, _txtCountHelper;

  int indexItemShovel = 0;
  int indexItemShield = 0;
  int indexItemStar = 0;
  int indexItemHelper = 0;

  static constexpr std::string_view FORMAT = "X {0}";
  static constexpr int kShovelCoolDown = 15;
  static constexpr int kCoolDown = 10;

  // The buttons.
  void HandleShovels();
  void HandleShields();
  void HandleStars();
  void HandleHelpers();
  // After every change of the player's level.
  void UpdateButtonShopStar();
  // The helper tank was destroyed: its button counts down 10 s.
  void UpdateButtonHelper();

  // The component on the scene object named "ItemManager", or nullptr.
  static GRIVUsedItem* OnItemManager(Engine& engine);
  static std::string CountText(int count);

 protected:
  void Start() override;

 private:
  // What belongs to one button.
  struct Parts {
    int* count;
    Ref<Button>* button;
    Ref<Text>* label;
    Ref<Text>* countDown;
  };
  Parts _Parts(ITEM item);
  static int _Stock(ITEM item);
  static void _Store(ITEM item, int count);
  void _SetUsable(ITEM item, bool usable);
  // A press: logs it, and spends one item when there is one (and, where needed, an active player's tank);
  // false when the press does nothing more.
  bool _Spend(ITEM item, std::string_view trackingName, bool needsTank);
  Routine _CountDownReuseItem(ITEM item, int seconds);
  bool& _CoolingDown(ITEM item) { return _coolingDown[static_cast<std::size_t>(item)]; }
  Routine _DelayUpdateButtonItem(ITEM item);
  GameObject* _Player() const;

  // Buttons counting down: nothing else unlocks them meanwhile (the star button is refreshed by every change
  // of the tank's level, which must not cut its cool-down short).
  std::array<bool, 4> _coolingDown{};
};

}  // namespace orv
