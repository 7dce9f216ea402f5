#pragma once

#include "platform/core/Component.h"

namespace orv {

class Renderer;
class TextRenderer;

// What an overlay draws with: the output and the shared text cache.
struct RenderContext {
  Renderer& renderer;
  TextRenderer& text;
  int width;
  int height;
};

// A component that draws over the world in screen space after every camera (UI canvases), in ascending
// overlayOrder, then in creation order.
class OverlayRenderable : public Component {
 public:
  OverlayRenderable() { ListAs<OverlayRenderable>(); }

  int overlayOrder = 0;
  virtual void DrawOverlay(RenderContext& context) = 0;
};

}  // namespace orv
