#include "battlefield/StartupScene.h"

#include "battlefield/GRIVFlashScene.h"
#include "battlefield/PackSummary.h"
#include "platform/core/Engine.h"

namespace orv {

void BuildStartupScene(Engine& engine) {
  // Created in this order so that the packs are open before the summary starts.
  engine.CreateObject("FlashScene").AddComponent<GRIVFlashScene>();
  engine.CreateObject("PackSummary").AddComponent<PackSummary>();
}

}  // namespace orv
