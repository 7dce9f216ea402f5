#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace orv {

class Image;
class Text;

// The buy and use block of one tank skin or background theme: a buy button with its gold price until the item
// is owned, then a use button whose picture (and label) says whether the item is in use; a theme block also
// shows a frame while its theme is in use.
class GRIVPnlChange : public Component {
 public:
  static constexpr const char* kUse = "USE";
  static constexpr const char* kInUse = "IN USE";

  // Set when the scene is built; any may be absent.
  Ref<Image> _imaGold;
  Ref<Image> _imaBotleBtn;
  Ref<Image> _imaBotleBtnUsing;
  Ref<Text> _txtCostGold;
  Ref<Text> _txtUsing;
  Ref<GameObject> _btnUsing;
  Ref<GameObject> _btnBuy;
  Ref<GameObject> _botleTheme;
  Sprite _SpriteUsing;
  Sprite _SpriteUse;
  bool _isTheme = false;

  // Owned: the use button instead of the buy button; and the reverse.
  void _BoughtItem();
  void _NotBoughtItem();
  void _DefaultColorBtnBuy();
  // Not in use, and in use.
  void _DefaultColorBtnUsing();
  void _ChangeYellowBtnUsing();

  bool inUse() const { return _inUse; }

 private:
  bool _inUse = false;
};

}  // namespace orv
