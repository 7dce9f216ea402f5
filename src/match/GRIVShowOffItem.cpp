#include "match/GRIVShowOffItem.h"

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace orv {

void GRIVShowOffItem::Start() {
  _Fade(HighColor, LowColor);
  engine().Destroy(gameObject(), kLifeSeconds);
}

void GRIVShowOffItem::_Fade(Color from, Color to) {
  auto* picture = GetComponent<SpriteRenderer>();
  if (!picture) return;
  Ref<SpriteRenderer> target = picture;
  engine()
      .tweens()
      .ColorTo(gameObject(), from, to, kBlinkSeconds,
               [target](Color color) {
                 if (target) target->SetColor(color);
               })
      .OnComplete([self = Ref<GRIVShowOffItem>(this), from, to] {
        if (self) self->_Fade(to, from);
      });
}

}  // namespace orv
