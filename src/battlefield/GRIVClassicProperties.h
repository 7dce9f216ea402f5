#pragma once

#include "battlefield/GRIVContructionProperties.h"
#include "platform/core/Vector.h"

namespace orv {

// A campaign map record: the layers plus, on some maps, the world positions of two enemy fortresses.
class GRIVClassicProperties : public GRIVContructionProperties {
 public:
  bool IsForterss = false;
  Vec2 PositionEnemyOne;
  Vec2 PositionEnemyTwo;

 protected:
  void WriteFields(RecordJson& json) const override;
  void ReadFields(const RecordJson& json) override;
};

}  // namespace orv
