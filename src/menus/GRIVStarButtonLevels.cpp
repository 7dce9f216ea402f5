/*
 * Activates the star object whose count equals the argument and deactivates the others; 0 leaves
 * none shown.
 */
#include "menus/GRIVStarButtonLevels.h"

#include "platform/core/GameObject.h"

namespace orv {

void GRIVStarButtonLevels::ShowStars(int stars) {
  const Ref<GameObject>* objects[] = {&_objOneStar, &_objTwoStar, &_objThreeStar};
  for (int count = 1; count <= 3; ++count) {
    if (const auto& object = *objects[count - 1]) object->SetActive(count == stars);
  }
}

}  // namespace orv
