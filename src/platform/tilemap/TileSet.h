#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tilemap/TileKind.h"

namespace orv {

// The tile kinds of a set of layers by tile value (0, 1, 2, ...).
class TileSet {
 public:
  void Set(std::uint32_t value, std::shared_ptr<TileKind> kind);
  // The kind of a value, or nullptr for a value without one.
  TileKind* Get(std::uint32_t value) const;
  // Values from 0 to size() - 1 may have a kind; higher ones have none.
  std::uint32_t size() const { return static_cast<std::uint32_t>(kinds_.size()); }

 private:
  std::vector<std::shared_ptr<TileKind>> kinds_;
};

}  // namespace orv
