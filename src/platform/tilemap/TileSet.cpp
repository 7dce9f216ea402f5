/*
 * Keeps tile kinds in a vector indexed by value; setting past its end fills the gap with nulls.
 */
#include "platform/tilemap/TileSet.h"

namespace orv {

void TileSet::Set(std::uint32_t value, std::shared_ptr<TileKind> kind) {
  if (value >= kinds_.size()) kinds_.resize(value + std::size_t{1});
  kinds_[value] = std::move(kind);
}

TileKind* TileSet::Get(std::uint32_t value) const {
  return value < kinds_.size() ? kinds_[value].get() : nullptr;
}

}  // namespace orv
