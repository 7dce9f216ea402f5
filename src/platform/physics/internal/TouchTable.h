#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv::detail {

struct FixtureSlot;

// A pair of boxes, the lower address first.
struct Touch {
  FixtureSlot* a;
  FixtureSlot* b;
  bool operator==(const Touch&) const = default;
};

// For each touching pair, the last pass that found it. Open addressing with linear probing in a table kept
// at most half full: a look-up reads one or two neighbouring entries, where a node-based map follows a
// pointer per look-up. Removal shifts the rest of a run back, so no tombstones build up.
class TouchTable {
 public:
  // The pair's pass, and whether the pair was added now (with pass 0).
  std::uint64_t& FindOrAdd(const Touch& touch, bool& added);
  // The pair's pass, or null for a pair not in the table.
  const std::uint64_t* Find(const Touch& touch) const;
  void Remove(const Touch& touch);

 private:
  struct Entry {
    Touch touch{nullptr, nullptr};  // a null `a` marks a free entry
    std::uint64_t pass = 0;
  };
  std::size_t Home(const Touch& touch) const;
  // Where the pair stands, or the table's size when it is not in it.
  std::size_t IndexOf(const Touch& touch) const;
  void Grow();

  std::vector<Entry> entries_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace orv::detail
