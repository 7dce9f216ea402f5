#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Files.h"

namespace orv {

// One opened content pack: a zip archive whose entries are the pack's files, named by their paths inside it
// (e.g. "sprites/tanks.png", "Map_7.json"), plus a manifest entry that lists the pack's scenes.
//
// Opening checks the whole archive (every entry is inflated and its checksum compared), so a truncated or
// damaged pack is refused at once instead of failing later when one of its files is needed; the inflated
// entries are then kept in memory and read without locks from any thread.
class ContentPack {
 public:
  // The manifest entry's name and its form: {"pack": "<pack name>", "scenes": ["<path>", ...]}.
  static constexpr std::string_view kManifestEntry = "manifest.json";
  // A pack file is its scrambled name followed by this.
  static constexpr std::string_view kFileExtension = ".up";
  // Limits that keep a hostile archive from claiming unbounded memory.
  static constexpr std::size_t kMaxEntryBytes = 64u << 20;
  static constexpr std::size_t kMaxPackBytes = 512u << 20;

  struct OpenResult;
  struct Manifest {
    std::string pack;
    std::vector<std::string> scenePaths;
  };
  // Opens a pack from the bytes of a zip archive (already unscrambled). Never reads outside `archive`.
  static OpenResult Open(std::span<const std::uint8_t> archive);

  // Reads a manifest's text; false with `error` set if it is not of the form above or names no pack.
  static bool ParseManifest(std::string_view text, Manifest& manifest, std::string& error);

  const std::string& name() const { return manifest_.pack; }
  // Scene paths as the manifest lists them, and the scene names: the paths without folders and extension.
  const std::vector<std::string>& scenePaths() const { return manifest_.scenePaths; }
  std::vector<std::string> SceneNames() const;
  static std::string SceneNameOf(std::string_view path);

  bool Has(std::string_view entry) const;
  // The entry's bytes or text; nullopt if the pack has no such entry. Views stay valid while the pack lives.
  std::optional<std::span<const std::uint8_t>> ReadBytes(std::string_view entry) const;
  std::optional<std::string_view> ReadText(std::string_view entry) const;
  // Entry names in name order, the manifest included.
  std::vector<std::string> EntryNames() const;
  std::size_t entryCount() const { return entries_.size(); }

 private:
  ContentPack() = default;

  Manifest manifest_;
  std::map<std::string, Bytes, std::less<>> entries_;
};

struct ContentPack::OpenResult {
  std::optional<ContentPack> pack;
  std::string error;  // why the pack did not open, for the player and the log
};

}  // namespace orv
