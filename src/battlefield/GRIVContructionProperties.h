#pragma once

#include <string>
#include <string_view>

#include "platform/codec/RecordJson.h"

namespace orv {

// A map record: one cell string per terrain layer ("" = the layer has no tiles). Own maps of the editor are
// this class; campaign and picture maps derive from it. JSON: one compact object, fields in declaration
// order, base class first; on reading, missing keys keep their defaults and unknown keys are ignored.
class GRIVContructionProperties {
 public:
  GRIVContructionProperties() = default;
  GRIVContructionProperties(const GRIVContructionProperties&) = default;
  GRIVContructionProperties(GRIVContructionProperties&&) = default;
  GRIVContructionProperties& operator=(const GRIVContructionProperties&) = default;
  GRIVContructionProperties& operator=(GRIVContructionProperties&&) = default;
  virtual ~GRIVContructionProperties() = default;

  std::string Snow;
  std::string Forest;
  std::string Steel;
  std::string Water;
  std::string Brick;
  std::string BrickEagle;

  // The compact JSON text, without a line break.
  std::string ToJson() const;
  // Reads the fields that `text` holds. False (fields untouched) if the text is not a JSON object.
  bool ReadJson(std::string_view text);

 protected:
  virtual void WriteFields(RecordJson& json) const;
  virtual void ReadFields(const RecordJson& json);
};

}  // namespace orv
