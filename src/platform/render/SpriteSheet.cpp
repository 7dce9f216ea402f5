/*
 * Builds a sheet from a JSON atlas and a picture: named rectangles of one shared texture, and
 * clips holding copies of those sprites. Load reads just the picture's size, wraps the bytes in a
 * texture that decodes later and passes it to Create, which does the parsing. Sprites and clips
 * that fail their checks are left out while the rest still loads. Sprites must be read before
 * animations, because frames are looked up by name among the sprites already stored.
 */
#include "platform/render/SpriteSheet.h"

#include <nlohmann/json.hpp>

#include "platform/codec/Png.h"
#include "platform/core/Log.h"

namespace orv {

namespace {

using Json = nlohmann::json;

// A missing key and a value that is no number both give the fallback, so a mistyped optional field
// does not reject its entry.
float NumberOr(const Json& object, const char* key, float fallback) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

// On failure out stays unchanged. A value written as 3.0 fails too, since the JSON library stores
// it as a floating-point number.
bool ReadInt(const Json& object, const char* key, int& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}

// No border at all is valid and leaves the sides as they were; one that is present must be four
// whole numbers, none negative. All are checked before any is assigned.
bool ReadBorder(const Json& object, SpriteBorder& border) {
  const auto it = object.find("border");
  if (it == object.end()) return true;
  if (!it->is_array() || it->size() != 4) return false;
  for (const auto& v : *it) {
    if (!v.is_number_integer() || v.get<int>() < 0) return false;
  }
  // The array follows SpriteBorder's member order: [4, 2, 5, 6] means left 4, bottom 2, right 5,
  // top 6.
  border = {(*it)[0].get<int>(), (*it)[1].get<int>(), (*it)[2].get<int>(), (*it)[3].get<int>()};
  return true;
}

}  // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::Load(std::string name, std::string_view atlasJson,
                                               std::span<const std::uint8_t> imageBytes) {
  // The header gives the size the atlas is checked against; the pixels wait for the first draw.
  const auto size = Png::ReadSize(imageBytes);
  if (!size) {
    Log::Warn() << "sprite sheet " << name << ": unreadable picture";
    return nullptr;
  }
  // The lambda owns a copy of the compressed bytes, because imageBytes is only a view and its
  // memory may be gone when the decoder runs.
  auto texture = Texture::CreateDecodedOnUse(
      size->width, size->height, [bytes = std::vector<std::uint8_t>(imageBytes.begin(), imageBytes.end())] {
        return Png::Decode(bytes);
      });
  return Create(std::move(name), std::move(texture), atlasJson);
}

std::shared_ptr<SpriteSheet> SpriteSheet::Create(std::string name, TexturePtr texture,
                                                 std::string_view atlasJson) {
  // The last argument turns parse exceptions off; malformed text gives a discarded value instead,
  // which the next test catches.
  const Json atlas = Json::parse(atlasJson, nullptr, false);
  if (atlas.is_discarded() || !atlas.is_object() || !texture) {
    Log::Warn() << "sprite sheet " << name << ": the atlas is not a JSON object";
    return nullptr;
  }
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->name_ = std::move(name);
  sheet->texture_ = std::move(texture);
  if (const auto it = atlas.find("image"); it != atlas.end() && it->is_string()) sheet->imageName_ = *it;
  // Scale for sprites that give none of their own.
  const float sheetPpu = NumberOr(atlas, "pixelsPerUnit", 100);

  if (const auto sprites = atlas.find("sprites"); sprites != atlas.end() && sprites->is_object()) {
    for (const auto& [spriteName, entry] : sprites->items()) {
      Sprite sprite;
      sprite.name = spriteName;
      sprite.texture = sheet->texture_;
      PixelRect& r = sprite.rect;
      const bool fields = entry.is_object() && ReadInt(entry, "x", r.x) && ReadInt(entry, "y", r.y) &&
                          ReadInt(entry, "w", r.w) && ReadInt(entry, "h", r.h) &&
                          ReadBorder(entry, sprite.border);
      // A rectangle may touch the texture's edge but not cross it: on a width of 64, x 48 with w
      // 16 passes and w 17 fails.
      const bool inside = fields && r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 &&
                          r.x + r.w <= sheet->texture_->width() && r.y + r.h <= sheet->texture_->height();
      sprite.pixelsPerUnit = entry.is_object() ? NumberOr(entry, "pixelsPerUnit", sheetPpu) : sheetPpu;
      // worldSize divides by pixelsPerUnit, so a scale of zero or less is refused along with a bad
      // rectangle.
      if (!inside || !(sprite.pixelsPerUnit > 0)) {
        Log::Warn() << "sprite sheet " << sheet->name_ << ": sprite " << spriteName
                    << " skipped (bad rectangle)";
        continue;
      }
      sprite.pivot = {NumberOr(entry, "pivotX", 0.5f), NumberOr(entry, "pivotY", 0.5f)};
      sheet->sprites_.emplace(spriteName, std::move(sprite));
    }
  }

  if (const auto animations = atlas.find("animations");
      animations != atlas.end() && animations->is_object()) {
    for (const auto& [clipName, entry] : animations->items()) {
      if (!entry.is_object()) continue;
      SpriteAnimationClip clip;
      clip.name = clipName;
      clip.fps = NumberOr(entry, "fps", 12);
      if (const auto loop = entry.find("loop"); loop != entry.end() && loop->is_boolean()) clip.loop = *loop;
      if (const auto frames = entry.find("frames"); frames != entry.end() && frames->is_array()) {
        for (const auto& frame : *frames) {
          // Unknown names and entries that are not strings are dropped, which shortens the clip:
          // four names with one unknown play as three frames.
          const Sprite* sprite = frame.is_string() ? sheet->FindSprite(frame.get<std::string>()) : nullptr;
          if (sprite) {
            clip.frames.push_back(*sprite);
          } else {
            Log::Warn() << "sprite sheet " << sheet->name_ << ": animation " << clipName
                        << " names no sprite " << frame.dump();
          }
        }
      }
      // Clips that pass have at least one frame and a positive duration.
      if (clip.frames.empty() || !(clip.fps > 0)) {
        Log::Warn() << "sprite sheet " << sheet->name_ << ": animation " << clipName
                    << " skipped (no frames)";
        continue;
      }
      sheet->animations_.emplace(clipName, std::move(clip));
    }
  }
  return sheet;
}

// The result points at an entry this sheet owns, so the sheet must be kept alive while it is used.
const Sprite* SpriteSheet::FindSprite(std::string_view name) const {
  const auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

const SpriteAnimationClip* SpriteSheet::FindAnimation(std::string_view name) const {
  const auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : &it->second;
}

}  // namespace orv
