#pragma once

#include "platform/core/Component.h"

namespace orv {

// Clips the children of its object to its rectangle, for drawing and for pointer hits (scroll view
// viewports).
class RectMask : public Component {};

}  // namespace orv
