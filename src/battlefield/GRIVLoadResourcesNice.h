#pragma once

#include "battlefield/GRIVLoadResourcesClassic.h"

namespace orv {

// Applies picture-map records (no fortresses) from the picture-map pack.
class GRIVLoadResourcesNice : public GRIVLoadResourcesClassic {
 public:
  bool ReUpdateResources(std::string_view name, GameObject& oRe, const Template& enemyForterss) override;

 protected:
  std::unique_ptr<GRIVContructionProperties> _LoadDataJson(std::string_view name) override;
};

}  // namespace orv
