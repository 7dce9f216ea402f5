/*
 * Pairs opening on the back stack with OnEnable and closing with OnDisable.
 */
#include "platform/ui/Closable.h"

#include "platform/core/Engine.h"
#include "platform/ui/BackStack.h"

namespace orv {

void Closable::OnEnable() {
  BackStack::Of(engine()).Open(*this);
}

void Closable::OnDisable() {
  BackStack::Of(engine()).Close(*this);
}

}  // namespace orv
