/*
 * Chains colour tweens: each _Fade, once complete, starts the reverse one, until the delayed
 * Destroy from Start ends it. Without a SpriteRenderer nothing blinks, but the removal still takes
 * place.
 */
#include "match/GRIVShowOffItem.h"

#include "platform/core/Engine.h"
#include "platform/core/WhileAlive.h"
#include "platform/render/SpriteRenderer.h"

namespace orv {

void GRIVShowOffItem::Start() {
  _Fade(HighColor, LowColor);
  engine().Destroy(gameObject(), kLifeSeconds);
}

void GRIVShowOffItem::_Fade(Color from, Color to) {
  auto* picture = GetComponent<SpriteRenderer>();
  if (!picture) return;
  engine()
      .tweens()
      .ColorTo(gameObject(), from, to, kBlinkSeconds, WhileAlive(*picture, &SpriteRenderer::SetColor))
      .OnComplete(WhileAlive(*this, [from, to](GRIVShowOffItem& self) { self._Fade(to, from); }));
}

}  // namespace orv
