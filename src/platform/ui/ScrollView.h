#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace orv {

class Button;

class RectTransform;

// Drags a content rectangle inside a viewport (its own rectangle unless set; give the viewport a RectMask to
// clip). On release the content keeps its velocity and slows down (inertia: the velocity is multiplied by
// decelerationRate every second); past the content's edges it springs back (Elastic), stops (Clamped) or
// goes on (Unrestricted). Velocities are canvas units per second. Other components hear the drag through the
// events (paging views snap with them). Runs on real time.
class ScrollView : public Component, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  // Scrolls a button into view when the keyboard's focus moves onto it (see FocusNavigator).
  bool followFocus = false;
  float decelerationRate = 0.135f;
  // Canvas units the content moves a notch of the mouse wheel while the pointer is over this view (and no
  // view with a wheel of its own lies between); 0: the wheel passes this view by.
  float wheelStep = 0;

  UiEvent<const PointerEventData&> onBeginDrag;
  UiEvent<const PointerEventData&> onDrag;
  UiEvent<const PointerEventData&> onEndDrag;

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* View() const;
  // How far the content must move (canvas units) to come back inside its limits if moved by `delta` more.
  Vec2 Overshoot(Vec2 delta) const;
  void MoveContent(Vec2 position);
  void FollowFocus();
  void FollowWheel();
  Ref<Button> lastFocus_;

  bool dragging_ = false;
  int pointerId_ = 0;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 velocity_;
  Vec2 previous_;
  bool hasPrevious_ = false;
};

}  // namespace orv
