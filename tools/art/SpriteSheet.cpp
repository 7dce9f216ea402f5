/*
 * Collects named sprites and animations, then packs them into one image and a JSON atlas that says
 * where each sprite lies. Add and AddAnimation refuse bad input at once, so Pack can rely on
 * unique names, non-empty pictures and frames that exist. Pack works on indices into the sprite
 * list: it sorts them by height, tries widths until the shelves fit, then draws and describes the
 * sprites in the order they were added. Write packs afresh on each call and saves both results.
 */
#include "SpriteSheet.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <stdexcept>

#include "platform/codec/Png.h"

namespace orv::art {
namespace {

// Must stay at least 2: neighbouring extruded sprites each take one pixel of the gap between them.
constexpr int kPadding = 2;

struct Placement {
  int x = 0;
  int y = 0;
};

// Places the sprites (in `order`) on shelves of the given width; returns the height used.
int PlaceOnShelves(const std::vector<SpriteSheet::Sprite>& sprites, const std::vector<std::size_t>& order,
                   int width, std::vector<Placement>& placed) {
  // Indexed by sprite, not by position in the order, so Pack can look a place up with the sprite's
  // own index.
  placed.assign(sprites.size(), {});
  int x = kPadding, y = kPadding, shelf = 0;
  for (std::size_t index : order) {
    const Canvas& image = sprites[index].image;
    // At width 64, sprites of 30 × 20, 24 × 20 and 10 × 8 go to x = 2 and 34 on the first shelf;
    // the third would end at 60 + 10 + 2 = 72, so it starts a shelf at y = 24 and the height is
    // 34.
    if (x + image.Width() + kPadding > width) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    placed[index] = {x, y};
    x += image.Width() + kPadding;
    shelf = std::max(shelf, image.Height());
  }
  return y + shelf + kPadding;
}

// Copies the nearest edge pixel into a frame one pixel wide around the picture; the four corners
// repeat the corner pixels.
void Extrude(Canvas& sheet, const Canvas& image, int x, int y) {
  const int w = image.Width(), h = image.Height();
  for (int j = -1; j <= h; ++j) {
    for (int i = -1; i <= w; ++i) {
      if (i >= 0 && i < w && j >= 0 && j < h) continue;
      sheet.Set(x + i, y + j, image.Get(std::clamp(i, 0, w - 1), std::clamp(j, 0, h - 1)));
    }
  }
}

}  // namespace

void SpriteSheet::Add(const std::string& name, Canvas image, Options options) {
  if (Has(name)) throw std::invalid_argument("sprite \"" + name + "\" added twice to " + name_);
  if (image.Width() <= 0 || image.Height() <= 0)
    throw std::invalid_argument("sprite \"" + name + "\" is empty");
  sprites_.push_back({name, std::move(image), options});
}

void SpriteSheet::AddAnimation(const std::string& name, std::vector<std::string> frames, double fps,
                               bool loop) {
  // All frames are checked before anything is stored, so a throw leaves the sheet as it was.
  // Sprites must therefore be added before the animations that use them.
  for (const std::string& frame : frames) {
    if (!Has(frame))
      throw std::invalid_argument("animation \"" + name + "\" names no sprite \"" + frame + "\"");
  }
  animations_.push_back({name, std::move(frames), fps, loop});
}

// The pointer refers into the sprite vector, so a later Add can invalidate it.
const SpriteSheet::Sprite* SpriteSheet::Find(const std::string& name) const {
  auto found =
      std::find_if(sprites_.begin(), sprites_.end(), [&](const Sprite& s) { return s.name == name; });
  return found == sprites_.end() ? nullptr : &*found;
}

SpriteSheet::Packed SpriteSheet::Pack() const {
  std::vector<std::size_t> order(sprites_.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so sprites of equal height keep the order they were added in and the layout repeats
  // from run to run.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return sprites_[a].image.Height() > sprites_[b].image.Height();
  });
  int widest = 0;
  for (const Sprite& sprite : sprites_) widest = std::max(widest, sprite.image.Width());
  // The widest sprite must fit with padding on both sides, or PlaceOnShelves would run it past the
  // edge: a width of 61 needs 65 and so gets 128.
  int width = 64;
  while (width < widest + 2 * kPadding) width *= 2;
  std::vector<Placement> placed;
  int height = PlaceOnShelves(sprites_, order, width, placed);
  // Doubling the width until the height no longer exceeds it; the height itself is not rounded to
  // a power of two.
  while (height > width) {
    width *= 2;
    height = PlaceOnShelves(sprites_, order, width, placed);
  }

  Canvas sheet(width, height);
  nlohmann::ordered_json atlas;
  atlas["image"] = name_ + ".png";
  atlas["pixelsPerUnit"] = pixelsPerUnit_;
  nlohmann::ordered_json& entries = atlas["sprites"];
  // Set to an object explicitly, so a sheet without sprites writes {} and not null.
  entries = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    const Sprite& sprite = sprites_[i];
    sheet.Draw(sprite.image, placed[i].x, placed[i].y);
    if (sprite.options.extrude) Extrude(sheet, sprite.image, placed[i].x, placed[i].y);
    nlohmann::ordered_json entry;
    // The rectangle covers the picture alone; an extruded frame lies outside it.
    entry["x"] = placed[i].x;
    entry["y"] = placed[i].y;
    entry["w"] = sprite.image.Width();
    entry["h"] = sprite.image.Height();
    entry["pivotX"] = sprite.options.pivotX;
    entry["pivotY"] = sprite.options.pivotY;
    if (sprite.options.border) entry["border"] = *sprite.options.border;
    if (sprite.options.pixelsPerUnit) entry["pixelsPerUnit"] = *sprite.options.pixelsPerUnit;
    entries[sprite.name] = entry;
  }
  // Adding a key to an ordered_json can move its values, so the entries reference above must not
  // be used from here on.
  nlohmann::ordered_json& animations = atlas["animations"];
  animations = nlohmann::ordered_json::object();
  for (const Animation& animation : animations_) {
    animations[animation.name] = {
        {"frames", animation.frames}, {"fps", animation.fps}, {"loop", animation.loop}};
  }
  return {sheet.Image(), atlas};
}

void SpriteSheet::Write(const std::filesystem::path& folder) const {
  const Packed packed = Pack();
  std::filesystem::create_directories(folder);
  // Packing and encoding come before the files are opened, because opening truncates them; a
  // failed encode leaves earlier output in place.
  const std::vector<std::uint8_t> png = Png::Encode(packed.image);
  if (png.empty()) throw std::runtime_error("cannot encode " + name_ + ".png");
  std::ofstream image(folder / (name_ + ".png"), std::ios::binary | std::ios::trunc);
  image.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::ofstream atlas(folder / (name_ + ".atlas.json"), std::ios::binary | std::ios::trunc);
  atlas << packed.atlas.dump(1) << '\n';
  // A stream stays failed once an open or write fails, so one test here covers both steps.
  if (!image || !atlas) throw std::runtime_error("cannot write " + (folder / name_).string());
}

}  // namespace orv::art
