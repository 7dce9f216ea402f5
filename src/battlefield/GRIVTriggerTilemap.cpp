/*
 * Erases a whole steel tile when a player bullet collides with its object, finding the cell from
 * the object's place in the parent's Tilemap.
 */
#include "battlefield/GRIVTriggerTilemap.h"

#include "battlefield/BulletTags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collision2D.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

void GRIVTriggerTilemap::OnCollisionEnter2D(Collision2D& collision) {
  if (!collision.gameObject().CompareTag(BulletTags::kPlayer) || !gameObject().CompareTag("Steel")) return;
  Tilemap* grid = gameObject().parent() ? gameObject().parent()->GetComponent<Tilemap>() : nullptr;
  if (!grid) {
    Log::Debug() << "Null object";
    return;
  }
  // The object is switched off rather than destroyed, and its cell is worked out before either
  // changes.
  const Cell cell = grid->LocalToCell(transform().localPosition().xy());
  gameObject().SetActive(false);
  grid->EraseTile(cell);
  grid->Refresh();
  Log::Debug() << "Dame Steel";
}

}  // namespace orv
