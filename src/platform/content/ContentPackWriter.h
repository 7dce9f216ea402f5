#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Files.h"

namespace orv {

// Builds the zip archive of a content pack in memory: the entries given, in name order, with fixed time
// stamps so that the same inputs always give the same bytes, and the manifest entry naming the pack and its
// scenes.
class ContentPackWriter {
 public:
  explicit ContentPackWriter(std::string packName) : packName_(std::move(packName)) {}

  void AddScene(std::string path) { scenePaths_.push_back(std::move(path)); }
  // Pictures (".png", compressed already) and sounds (".wav", which deflate shrinks by a fifth at most while
  // inflating them would dominate start-up) are stored as they are; other entries are deflated.
  void AddEntry(std::string name, Bytes data);
  void AddEntry(std::string name, std::string_view text);

  // The archive, or an empty result with `error` set.
  Bytes Finish(std::string& error) const;

 private:
  struct Entry {
    std::string name;
    Bytes data;
  };
  std::string packName_;
  std::vector<std::string> scenePaths_;
  std::vector<Entry> entries_;
};

}  // namespace orv
