#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentPack.h"

namespace orv {

// The content packs opened in this run, in the order they were opened. Class-level: the start-up scene opens
// the packs once and they stay open for the whole run; the game, the renderer and the audio layer look their
// entries up here by name ("sprites/tanks.atlas.json", "sounds/fire.wav", "Map_7.json").
//
// Packs are added on the main thread during start-up, before anything reads; reads may then come from any
// thread. Returned pointers and views stay valid until Clear().
class ContentPacks {
 public:
  // Adds an opened pack under its manifest name, replacing a pack of that name opened before.
  static const ContentPack& Add(ContentPack pack);
  static const ContentPack* Find(std::string_view packName);
  static std::vector<std::string> PackNames();

  // The first pack, in opening order, that holds the entry.
  static const ContentPack* FindEntry(std::string_view entry);
  static std::optional<std::span<const std::uint8_t>> ReadBytes(std::string_view entry);
  static std::optional<std::string_view> ReadText(std::string_view entry);

  // Forgets every pack (tests, and a start-up that reopens them).
  static void Clear();

  // Counts every Add and Clear: what was made from the packs' entries and kept stays good while it is
  // unchanged.
  static std::uint64_t changes();

 private:
  static std::vector<std::unique_ptr<ContentPack>>& Opened();
  static std::atomic<std::uint64_t>& Changes();
};

}  // namespace orv
