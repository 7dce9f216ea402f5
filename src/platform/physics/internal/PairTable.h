#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace orv::detail {

// A map from pairs of objects to values for the contact bookkeeping, which looks pairs up many times a step.
// Open addressing with linear probing in a table kept at most half full: a look-up reads one or two
// neighbouring entries, where a node-based map follows a pointer or two per look-up. Removal shifts the rest
// of a run back, so no tombstones build up. `Key{}` marks a free entry and is never stored. References to
// values last until the next addition or removal.
template <class Key, class Value, class Hash>
class PairTable {
 public:
  // The key's value, added now (value-initialised) if the key was not in the table.
  Value& FindOrAdd(const Key& key, bool& added) {
    if (2 * (count_ + 1) > entries_.size()) Grow();
    std::size_t i = Home(key);
    for (; !Free(entries_[i]); i = (i + 1) & mask_) {
      if (entries_[i].key == key) {
        added = false;
        return entries_[i].value;
      }
    }
    entries_[i] = {key, Value{}};
    ++count_;
    added = true;
    return entries_[i].value;
  }

  // The key's value, or null.
  Value* Find(const Key& key) {
    const std::size_t i = IndexOf(key);
    return i < entries_.size() ? &entries_[i].value : nullptr;
  }
  const Value* Find(const Key& key) const { return const_cast<PairTable*>(this)->Find(key); }

  void Remove(const Key& key) {
    std::size_t hole = IndexOf(key);
    if (hole == entries_.size()) return;
    // Later members of the run move back into the hole when their home does not lie between it and them.
    for (std::size_t j = (hole + 1) & mask_; !Free(entries_[j]); j = (j + 1) & mask_) {
      const std::size_t home = Home(entries_[j].key);
      if (((j - home) & mask_) >= ((j - hole) & mask_)) {
        entries_[hole] = std::move(entries_[j]);
        hole = j;
      }
    }
    entries_[hole] = {};
    --count_;
  }

  // Calls visit(key, value) for every pair, in no particular order; the table must not change meanwhile.
  template <class F>
  void ForEach(F&& visit) const {
    for (const Entry& entry : entries_) {
      if (!Free(entry)) visit(entry.key, entry.value);
    }
  }

 private:
  struct Entry {
    Key key{};
    Value value{};
  };

  static bool Free(const Entry& entry) { return entry.key == Key{}; }

  // The pair's hash, mixed so that its low bits, which pick the entry, depend on all of it.
  std::size_t Home(const Key& key) const {
    std::uint64_t h = Hash()(key);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return static_cast<std::size_t>(h) & mask_;
  }

  // Where the key stands, or the table's size when it is not in it.
  std::size_t IndexOf(const Key& key) const {
    if (entries_.empty()) return 0;
    for (std::size_t i = Home(key); !Free(entries_[i]); i = (i + 1) & mask_) {
      if (entries_[i].key == key) return i;
    }
    return entries_.size();
  }

  void Grow() {
    std::vector<Entry> old =
        std::exchange(entries_, std::vector<Entry>(entries_.empty() ? 256 : 2 * entries_.size()));
    mask_ = entries_.size() - 1;
    for (Entry& entry : old) {
      if (Free(entry)) continue;
      std::size_t i = Home(entry.key);
      while (!Free(entries_[i])) i = (i + 1) & mask_;
      entries_[i] = std::move(entry);
    }
  }

  std::vector<Entry> entries_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace orv::detail
