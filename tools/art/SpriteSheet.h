#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Canvas.h"

namespace orv::art {

// How one sprite is placed and scaled.
struct SpriteOptions {
  double pivotX = 0.5;
  double pivotY = 0.5;
  // Nine-slice borders: left, bottom, right, top.
  std::optional<std::array<int, 4>> border;
  std::optional<double> pixelsPerUnit;
  // Repeat the edge pixels into the padding, so tiles drawn side by side at any scale show no seams.
  bool extrude = false;
};

// A named set of sprites and animations, packed into one PNG with its atlas JSON (the content format shared
// with the render layer).
class SpriteSheet {
 public:
  using Options = SpriteOptions;
  struct Sprite {
    std::string name;
    Canvas image;
    Options options;
  };
  struct Animation {
    std::string name;
    std::vector<std::string> frames;
    double fps = 10;
    bool loop = true;
  };
  struct Packed {
    RgbaImage image;
    nlohmann::ordered_json atlas;
  };

  SpriteSheet(std::string name, double pixelsPerUnit)
      : name_(std::move(name)), pixelsPerUnit_(pixelsPerUnit) {}

  const std::string& Name() const { return name_; }
  // Throws std::invalid_argument for a name used twice or an empty picture.
  void Add(const std::string& name, Canvas image, Options options = {});
  // Every frame must already be a sprite of this sheet.
  void AddAnimation(const std::string& name, std::vector<std::string> frames, double fps, bool loop);
  bool Has(const std::string& name) const { return Find(name) != nullptr; }
  const Sprite* Find(const std::string& name) const;

  const std::vector<Sprite>& Sprites() const { return sprites_; }
  const std::vector<Animation>& Animations() const { return animations_; }

  // Shelf packing, tallest first, in a power-of-two wide image; the same sheet always packs the same way.
  Packed Pack() const;
  // Writes <folder>/<name>.png and <folder>/<name>.atlas.json.
  void Write(const std::filesystem::path& folder) const;

 private:
  std::string name_;
  double pixelsPerUnit_;
  std::vector<Sprite> sprites_;
  std::vector<Animation> animations_;
};

}  // namespace orv::art
