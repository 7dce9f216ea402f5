/*
 * Builds the two objects a battle scene is seen through, a tagged main camera and a background,
 * both centred on the field. The background's renderer starts with bg_default, and the returned
 * theme switcher holds the four pictures it can swap in later.
 */
#include "combat/BattleBackdrop.h"

#include "battlefield/BattleSorting.h"
#include "battlefield/BattlefieldPlacement.h"
#include "combat/GRIVBGChange.h"
#include "combat/GRIVScaleBG.h"
#include "combat/GRIVScaleCameraOthoragphic.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/PackArt.h"
#include "platform/render/SpriteRenderer.h"

namespace orv {

GRIVBGChange& BattleBackdrop::Create(Engine& engine, const PackArt& art) {
  using P = BattlefieldPlacement;
  GameObject& camera = engine.CreateObject("Main Camera");
  camera.SetTag(Camera::kMainCameraTag);
  // The camera sits at z -10, in front of the background at z 0, with the same x and y.
  camera.transform().SetPosition({P::kCentre.x, P::kCentre.y, -10});
  camera.AddComponent<Camera>();
  camera.AddComponent<GRIVScaleCameraOthoragphic>();

  GameObject& background = engine.CreateObject("Background");
  background.transform().SetPosition({P::kCentre.x, P::kCentre.y, 0});
  background.AddComponent<SpriteRenderer>(art.sprite("bg_default"), BattleSorting::kBackground);
  auto& themes = background.AddComponent<GRIVBGChange>();
  // The same picture as the renderer's first one, so an unknown theme index also leaves bg_default
  // showing.
  themes._bgBlack = art.sprite("bg_default");
  themes._bgGrass = art.sprite("bg_grass");
  themes._bgBrow = art.sprite("bg_brow");
  themes._bgPurple = art.sprite("bg_purple");
  background.AddComponent<GRIVScaleBG>();
  return themes;
}

}  // namespace orv
