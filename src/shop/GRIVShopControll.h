#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace orv {

class Image;

// The shop's tabs: one page shown at a time (products, skins, themes), its tab picture lit.
class GRIVShopControll : public Component {
 public:
  // Set when the scene is built.
  Sprite _btnOff;
  Sprite _btnOn;
  std::vector<Ref<GameObject>> _Shop;
  std::vector<Ref<Image>> _ImaBtn;

  // Bound to the tab buttons: the button sound, then page `pnl` (0 when there is no such page).
  void _ShowShop(int pnl);
  // The page without the sound, as when the shop is created or entered.
  void ShowPage(int pnl);
  int page() const { return _page; }

 protected:
  void Awake() override;

 private:
  void _ActiveTarget(int index);
  void _ChangeColorBtn(int index);

  int _page = 0;
};

}  // namespace orv
