/*
 * A hash table from touch pairs to pass numbers, with open addressing and linear probing in one
 * array. A null touch.a marks a free place, and the table stays at most half full, so every probe
 * reaches a free place and stops.
 */
#include "platform/physics/internal/TouchTable.h"

#include <utility>

namespace orv::detail {

std::size_t TouchTable::Home(const Touch& touch) const {
  const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(touch.a));
  const auto b = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(touch.b));
  const std::uint64_t h = (a * 0x9e3779b97f4a7c15ULL) ^ (b * 0xc2b2ae3d27d4eb4fULL);
  // Multiplication carries only upwards, so high bits are folded down before the mask keeps the
  // low ones.
  return static_cast<std::size_t>(h ^ (h >> 29)) & mask_;
}

// Returns the array's size when the pair is absent, which for an empty table is 0.
std::size_t TouchTable::IndexOf(const Touch& touch) const {
  if (entries_.empty()) return 0;
  for (std::size_t i = Home(touch); entries_[i].touch.a; i = (i + 1) & mask_) {
    if (entries_[i].touch == touch) return i;
  }
  return entries_.size();
}

// The returned reference holds only until the table next changes, as growth and removal move
// entries. With 256 places, the 129th pair triggers growth.
std::uint64_t& TouchTable::FindOrAdd(const Touch& touch, bool& added) {
  if (2 * (count_ + 1) > entries_.size()) Grow();
  std::size_t i = Home(touch);
  for (; entries_[i].touch.a; i = (i + 1) & mask_) {
    if (entries_[i].touch == touch) {
      added = false;
      return entries_[i].pass;
    }
  }
  entries_[i] = {touch, 0};
  ++count_;
  added = true;
  return entries_[i].pass;
}

const std::uint64_t* TouchTable::Find(const Touch& touch) const {
  const std::size_t i = IndexOf(touch);
  return i < entries_.size() ? &entries_[i].pass : nullptr;
}

void TouchTable::Remove(const Touch& touch) {
  std::size_t hole = IndexOf(touch);
  if (hole == entries_.size()) return;
  // Later members of the run move back into the hole when their home does not lie between it and them.
  for (std::size_t j = (hole + 1) & mask_; entries_[j].touch.a; j = (j + 1) & mask_) {
    const std::size_t home = Home(entries_[j].touch);
    // With the hole at 5 and an entry at 6, home 5 gives 1 >= 1 and it moves; home 6 gives 0 >= 1
    // and it stays, since a probe from 6 would miss it at 5.
    if (((j - home) & mask_) >= ((j - hole) & mask_)) {
      entries_[hole] = entries_[j];
      hole = j;
    }
  }
  entries_[hole] = {};
  --count_;
}

void TouchTable::Grow() {
  std::vector<Entry> old =
      std::exchange(entries_, std::vector<Entry>(entries_.empty() ? 256 : 2 * entries_.size()));
  // The size stays a power of two so that the mask works, and the mask must be updated before Home
  // is called for the new array.
  mask_ = entries_.size() - 1;
  for (const Entry& entry : old) {
    if (!entry.touch.a) continue;
    std::size_t i = Home(entry.touch);
    while (entries_[i].touch.a) i = (i + 1) & mask_;
    entries_[i] = entry;
  }
}

}  // namespace orv::detail
