#include "combat/GRIVScaleBG.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace orv {

void GRIVScaleBG::Start() {
  _bgGamePlay = GetComponent<SpriteRenderer>();
  ScaleBackGround();
}

void GRIVScaleBG::ScaleBackGround() {
  const Camera* camera = Camera::Main(engine());
  if (!camera || !_bgGamePlay) return;
  const Bounds bounds = _bgGamePlay->bounds();
  const Vec2 extents = bounds.extents;
  if (extents.x <= 0 || extents.y <= 0) return;
  const float h = camera->orthographicSize;
  const Vec3 scale = transform().localScale();
  // The bounds are those of the current scale: the new scale is relative to a picture of scale 1.
  const float width = 2 * h * camera->aspect();
  transform().SetLocalScale(
      {width / (2 * extents.x / scale.x) + 0.02f, 2 * h / (2 * extents.y / scale.y) + 0.02f, scale.z});
}

}  // namespace orv
