/*
 * Shows or hides the panel's content object, if one is set.
 */
#include "match/GRIVPopupBase.h"

#include "platform/core/GameObject.h"

namespace orv {

void GRIVPopupBase::Show(bool shown) {
  if (_content) _content->SetActive(shown);
}

}  // namespace orv
