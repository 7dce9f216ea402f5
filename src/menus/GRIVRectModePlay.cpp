#include "menus/GRIVRectModePlay.h"

#include <algorithm>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "profile/GRIVDataManager.h"

namespace orv {

void GRIVRectModePlay::_UpdateRect() {
  LoadScrollViewToMap(GRIVDataManager::IsModePlay());
}

void GRIVRectModePlay::LoadScrollViewToMap(int mode) {
  if (_scrollView && _scrollView->content) {
    RectTransform& content = *_scrollView->content;
    const auto* group = content.GetComponent<LayoutGroup>();
    const float spacing = group ? group->spacing : 0;
    const float height = content.sizeDelta.y;
    const float view = _ViewHeight();
    // The mode's row at the top of the view, as far as the content reaches (a short list stays at the top).
    const float top = view / 2 - height / 2;
    const float y = top + (_sizeChild + spacing) * static_cast<float>(mode);
    content.SetAnchoredPosition({content.anchoredPosition().x, std::clamp(y, top, std::max(top, -top))});
    _scrollView->StopMovement();
  }
  GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::Classic));
}

}  // namespace orv
