#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class GRIVPnlChange;
class GRIVShopProducts;

// The shop's background themes page: the default theme and three paid ones (1000 gold each), the one in use
// marked. A bought theme is in use at once.
class GRIVShopThemeControll : public Component {
 public:
  static constexpr int kThemePrice = 1000;

  // Set when the scene is built.
  Ref<GRIVShopProducts> _tankShopProduct;
  Ref<GRIVPnlChange> _pnlThemeDefault;
  Ref<GRIVPnlChange> _pnlThemeGrass;
  Ref<GRIVPnlChange> _pnlThemeBrow;
  Ref<GRIVPnlChange> _pnlThemePurple;
  // The four blocks in theme order: default, grass, brown, purple.
  std::vector<Ref<GRIVPnlChange>> _arrayTheme;

  void _BuyGrass();
  void _BuyBrow();
  void _BuyPurple();
  // Theme `Indext` in use.
  void _UsingBG(int Indext);

 protected:
  void OnEnable() override;

 private:
  void _Buy(int theme, const char* item, bool (*owned)(), void (*setOwned)(bool));
  void _ControllBuy();
  void _ControllBGDefault(int indextBG);
};

}  // namespace orv
