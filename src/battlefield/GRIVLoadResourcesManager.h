#pragma once

#include "platform/core/Ref.h"
#include "profile/GRIVSingleton.h"

namespace orv {

class GRIVLoadResourcesClassic;
class GRIVLoadResourcesNice;

// Holds one loader of each kind; one live instance, kept across scenes.
class GRIVLoadResourcesManager : public GRIVSingleton<GRIVLoadResourcesManager> {
 public:
  // Set when the scene is built (the loaders live on the same object).
  Ref<GRIVLoadResourcesClassic> _resourcesClassic;
  Ref<GRIVLoadResourcesNice> _resourcesNice;

  GRIVLoadResourcesClassic* ResourcesClassic() const { return _resourcesClassic.get(); }
  GRIVLoadResourcesNice* ResourcesNice() const { return _resourcesNice.get(); }
};

}  // namespace orv
