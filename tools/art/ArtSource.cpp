/*
 * Reads text descriptions of palettes, pixel grids and shape recipes and draws them onto canvases.
 * LoadFolder passes each source to Parse, which fills three maps shared by all files, so a grid or
 * recipe can use a palette from another file. Grid and Recipe later look up the source and a
 * palette by name and paint pixel by pixel. A palette's base must already be parsed when it is
 * named, while the palette and colours of a grid or recipe are looked up only when it is drawn, so
 * such gaps show up then.
 */
#include "ArtSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orv::art {
namespace {

// Splits at any white space, which also drops the carriage return of Windows line ends. A blank
// line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Marked as never returning, so functions that must return a value can end with a call to it.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
  throw std::runtime_error(where + ": " + message);
}

float Number(const std::string& word, const std::string& where) {
  try {
    std::size_t used = 0;
    const float value = std::stof(word, &used);
    // stof stops at the first character it cannot use, so "12px" would pass as 12; comparing the
    // used length refuses it. Words that make stof throw end in the same error below.
    if (used == word.size()) return value;
  } catch (const std::exception&) {
  }
  Fail(where, "not a number: \"" + word + "\"");
}

// Gives the colours of a role, never an empty list, which ShadeOf relies on. The reference points
// into the palette and lasts only as long as that entry.
const std::vector<Rgba>& Ramp(const Palette& palette, const std::string& role, const std::string& where) {
  auto found = palette.find(role);
  if (found == palette.end() || found->second.empty())
    Fail(where, "palette has no colour for \"" + role + "\"");
  return found->second;
}

// Shade i of a ramp; short ramps repeat their last colour.
Rgba ShadeOf(const std::vector<Rgba>& ramp, std::size_t i) {
  // Shade 2 of a ramp with two colours gives index min(2, 1) = 1. An empty ramp would make size()
  // - 1 wrap around.
  return ramp[std::min(i, ramp.size() - 1)];
}

// The four numbers are the left, top, right and bottom pixels, all included: 9 9 22 26 covers 14 x
// 18 pixels. In that shape (9, 9) is left untouched, (10, 10) is edge, (10, 12) light, (21, 12)
// dark and (15, 15) the middle shade.
void DrawRect(Canvas& canvas, const std::vector<float>& n, const std::vector<Rgba>& ramp, Rgba edge,
              bool flat) {
  const int x0 = static_cast<int>(n[0]), y0 = static_cast<int>(n[1]);
  const int x1 = static_cast<int>(n[2]), y1 = static_cast<int>(n[3]);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const bool left = x == x0, right = x == x1, top = y == y0, bottom = y == y1;
      if ((left || right) && (top || bottom)) continue;  // rounded corners
      Rgba colour = ShadeOf(ramp, 1);
      // With the outer corner left out, the two outline pixels beside it touch only diagonally;
      // darkening the pixel inside closes the outline.
      const bool innerCorner = (x == x0 + 1 || x == x1 - 1) && (y == y0 + 1 || y == y1 - 1);
      if (left || right || top || bottom || innerCorner) {
        colour = edge;
      } else if (!flat && (x == x0 + 1 || y == y0 + 1)) {
        colour = ShadeOf(ramp, 0);
      } else if (!flat && (x == x1 - 1 || y == y1 - 1)) {
        colour = ShadeOf(ramp, 2);
      }
      canvas.Set(x, y, colour);
    }
  }
}

// The numbers are centre and radius, measured to pixel centres, hence the added 0.5. For 15.5 18
// 5.5, pixel (10, 17) lies 5.02 from the centre and falls in the outer ring, which is edge. Pixel
// (11, 17) at 4.03 falls in the next ring, on the upper left, and is light; (19, 17) on the other
// side is dark.
void DrawDisc(Canvas& canvas, const std::vector<float>& n, const std::vector<Rgba>& ramp, Rgba edge,
              bool flat) {
  const float cx = n[0], cy = n[1], r = n[2];
  // The extra pixel on each side makes up for the cast cutting off fractions; the distance test
  // removes what lies outside.
  for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
    for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d > r) continue;
      Rgba colour = ShadeOf(ramp, 1);
      if (d > r - 1.0f) {
        colour = edge;
      } else if (!flat && d > r - 2.2f) {
        colour = ShadeOf(ramp, dx + dy < 0 ? 0 : 2);
      }
      canvas.Set(x, y, colour);
    }
  }
}

// Treads run along the longer side; each frame moves them by two pixels.
void DrawTrack(Canvas& canvas, const std::vector<float>& n, const std::vector<Rgba>& ramp, Rgba edge,
               int frame) {
  const int x0 = static_cast<int>(n[0]), y0 = static_cast<int>(n[1]);
  const int x1 = static_cast<int>(n[2]), y1 = static_cast<int>(n[3]);
  // A square track counts as vertical.
  const bool vertical = (y1 - y0) >= (x1 - x0);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const bool border = x == x0 || x == x1 || y == y0 || y == y1;
      if ((x == x0 || x == x1) && (y == y0 || y == y1)) continue;
      if (border) {
        canvas.Set(x, y, edge);
        continue;
      }
      const int along = vertical ? y - y0 : x - x0;
      // Bands of two pixels alternate, so the pattern repeats every four pixels and frames 0 and 2
      // look alike. At along = 2, frame 0 gives 2 / 2 = 1, unlit, and frame 1 gives 4 / 2 = 2,
      // lit.
      const bool lit = ((along + frame * 2) / 2) % 2 == 0;
      // The dark centre line is two pixels wide when the track's width is even and one when it is
      // odd: columns 4 to 9 give 6 and 7, columns 4 to 10 give 7 twice.
      const bool middle = vertical ? (x == (x0 + x1) / 2 || x == (x0 + x1 + 1) / 2)
                                   : (y == (y0 + y1) / 2 || y == (y0 + y1 + 1) / 2);
      canvas.Set(x, y, middle ? ShadeOf(ramp, 2) : ShadeOf(ramp, lit ? 0 : 1));
    }
  }
}

}  // namespace

ArtSource ArtSource::LoadFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".art") files.push_back(entry.path());
  }
  if (files.empty()) throw std::runtime_error(folder.string() + ": no .art sources");
  // Directory order is unspecified. Sorting makes it fixed which files come first, and a palette
  // built "from" another needs its base in an earlier file or higher up in its own.
  std::sort(files.begin(), files.end());
  ArtSource source;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    source.Parse(text.str(), file.filename().string());
  }
  return source;
}

// Works line by line with one open block at a time; `name` and `block` say where the next line
// belongs. Results are added to what earlier calls stored, and an error leaves the entries read so
// far in place.
void ArtSource::Parse(const std::string& text, const std::string& origin) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  enum class Block { None, Palette, Grid, Recipe } block = Block::None;
  std::string name;
  // Captures the counter by reference, so each call names the line being read at that moment.
  auto where = [&] { return origin + ":" + std::to_string(number); };
  while (std::getline(in, line)) {
    ++number;
    const std::vector<std::string> words = Words(line);
    // A comment is recognised by its first word only, so colours after a palette name are
    // unaffected, but a grid row cannot begin with "#".
    if (words.empty() || words[0][0] == '#') continue;
    if (words[0] == "end" && words.size() == 1) {
      if (block == Block::None) Fail(where(), "\"end\" outside a block");
      // Grid() takes its width from the first row, so a grid must have one; palettes and recipes
      // may be empty.
      if (block == Block::Grid && grids_[name].rows.empty())
        Fail(where(), "grid \"" + name + "\" has no rows");
      block = Block::None;
      continue;
    }
    switch (block) {
      case Block::None: {
        if (words.size() < 2)
          Fail(where(), "expected \"palette NAME\", \"grid NAME PALETTE\" or \"recipe NAME WxH\"");
        name = words[1];
        // The three kinds share one set of names, across all files parsed into this object.
        if (palettes_.count(name) || grids_.count(name) || recipes_.count(name)) {
          Fail(where(), "\"" + name + "\" is defined twice");
        }
        if (words[0] == "palette" && (words.size() == 2 || (words.size() == 4 && words[2] == "from"))) {
          if (words.size() == 4) {
            auto base = palettes_.find(words[3]);
            if (base == palettes_.end()) Fail(where(), "no palette \"" + words[3] + "\" to start from");
            // The base is copied as it stands now; the new palette's own lines do not change it.
            const Palette copy = base->second;
            palettes_[name] = copy;
          } else {
            // Creates the empty entry, so the name counts as defined even if no colour follows.
            palettes_[name];
          }
          block = Block::Palette;
        } else if (words[0] == "grid" && (words.size() == 3 || (words.size() == 4 && words[3] == "mirror"))) {
          // The palette name is stored unchecked, so that palette may be defined later. The origin
          // is the header's line, used in errors while drawing.
          grids_[name] = GridSource{words[2], words.size() == 4, {}, where()};
          block = Block::Grid;
        } else if (words[0] == "recipe" && words.size() == 3) {
          RecipeSource recipe;
          recipe.origin = where();
          // "32x32" yields two numbers; "32" yields one and is refused, as are sizes of zero or
          // less.
          if (std::sscanf(words[2].c_str(), "%dx%d", &recipe.width, &recipe.height) != 2 ||
              recipe.width <= 0 || recipe.height <= 0) {
            Fail(where(), "bad size \"" + words[2] + "\"");
          }
          recipes_[name] = recipe;
          block = Block::Recipe;
        } else {
          Fail(where(), "unknown block \"" + words[0] + "\"");
        }
        break;
      }
      case Block::Palette: {
        if (words.size() < 2) Fail(where(), "expected \"NAME #colour ...\"");
        std::vector<Rgba> ramp;
        for (std::size_t i = 1; i < words.size(); ++i) {
          const std::optional<Rgba> colour = Rgba::Parse(words[i]);
          if (!colour) Fail(where(), "bad colour \"" + words[i] + "\"");
          ramp.push_back(*colour);
        }
        // Grid() skips this character before any colour lookup, so a colour for it could never
        // appear.
        if (words[0] == ".") Fail(where(), "\".\" is always transparent");
        // Replaces an inherited ramp as a whole: giving one colour for a base's three leaves one,
        // which then serves for every shade.
        palettes_[name][words[0]] = ramp;
        break;
      }
      case Block::Grid: {
        if (words.size() != 1) Fail(where(), "grid rows hold no spaces");
        GridSource& grid = grids_[name];
        // Grid() applies the first row's width to all rows, so a shorter one would be read past
        // its end.
        if (!grid.rows.empty() && words[0].size() != grid.rows[0].size()) {
          Fail(where(), "row of " + std::to_string(words[0].size()) + " cells, expected " +
                            std::to_string(grid.rows[0].size()));
        }
        grid.rows.push_back(words[0]);
        break;
      }
      case Block::Recipe: {
        Shape shape;
        shape.kind = words[0];
        std::size_t count = shape.kind == "disc" ? 3 : 4;
        if (shape.kind != "rect" && shape.kind != "disc" && shape.kind != "track") {
          Fail(where(), "unknown shape \"" + shape.kind + "\"");
        }
        // Rect and disc need a role after their numbers, and one more word may follow. A rect thus
        // has 6 or 7 words in all, a disc 5 or 6.
        const std::size_t needed = count + (shape.kind == "track" ? 0 : 1);
        if (words.size() < 1 + needed || words.size() > 2 + needed) Fail(where(), "wrong number of values");
        for (std::size_t i = 0; i < count; ++i) shape.numbers.push_back(Number(words[1 + i], where()));
        // A track names no role in its line; its colours come from the palette's "track" entry.
        shape.role = shape.kind == "track" ? "track" : words[1 + count];
        if (words.size() == 2 + needed) {
          if (words.back() != "flat") Fail(where(), "unknown option \"" + words.back() + "\"");
          shape.flat = true;
        }
        recipes_[name].shapes.push_back(shape);
        break;
      }
    }
  }
  // The text ended inside a block, so the message names the source without a line.
  if (block != Block::None) Fail(origin, "block \"" + name + "\" has no \"end\"");
}

const Palette& ArtSource::GetPalette(const std::string& name) const {
  auto found = palettes_.find(name);
  if (found == palettes_.end()) throw std::runtime_error("no palette \"" + name + "\"");
  return found->second;
}

Canvas ArtSource::Grid(const std::string& name) const {
  auto found = grids_.find(name);
  if (found == grids_.end()) throw std::runtime_error("no grid \"" + name + "\"");
  // Uses the palette named in the grid's header.
  return Grid(name, found->second.palette);
}

Canvas ArtSource::Grid(const std::string& name, const std::string& paletteName) const {
  auto found = grids_.find(name);
  if (found == grids_.end()) throw std::runtime_error("no grid \"" + name + "\"");
  const GridSource& grid = found->second;
  const bool mirror = grid.mirror;
  const Palette& palette = GetPalette(paletteName);
  const int half = static_cast<int>(grid.rows[0].size());
  // Mirrored rows hold the left half: 8 cells make a canvas 16 wide, and the cell at x = 5 is
  // painted at 16 - 1 - 5 = 10 as well.
  Canvas canvas(mirror ? half * 2 : half, static_cast<int>(grid.rows.size()));
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < half; ++x) {
      const char cell = grid.rows[y][x];
      if (cell == '.') continue;
      const Rgba colour =
          ShadeOf(Ramp(palette, std::string(1, cell), grid.origin + " (grid " + name + ")"), 0);
      canvas.Set(x, y, colour);
      if (mirror) canvas.Set(canvas.Width() - 1 - x, y, colour);
    }
  }
  return canvas;
}

Canvas ArtSource::Recipe(const std::string& name, const std::string& paletteName, int frame) const {
  auto found = recipes_.find(name);
  if (found == recipes_.end()) throw std::runtime_error("no recipe \"" + name + "\"");
  const RecipeSource& recipe = found->second;
  const Palette& palette = GetPalette(paletteName);
  // Names the palette too, because the same recipe can be drawn in several and only one may lack a
  // colour.
  const std::string where = recipe.origin + " (recipe " + name + " in " + paletteName + ")";
  // Looked up before any shape, so every palette used for a recipe needs an "edge" entry.
  const Rgba edge = ShadeOf(Ramp(palette, "edge", where), 0);
  Canvas canvas(recipe.width, recipe.height);
  // Later shapes paint over earlier ones, so the order in the source decides what lies on top.
  for (const Shape& shape : recipe.shapes) {
    const std::vector<Rgba>& ramp = Ramp(palette, shape.role, where);
    if (shape.kind == "rect") {
      DrawRect(canvas, shape.numbers, ramp, edge, shape.flat);
    } else if (shape.kind == "disc") {
      DrawDisc(canvas, shape.numbers, ramp, edge, shape.flat);
    } else {
      // Parse admits three kinds only, so what remains is a track, the one shape that depends on
      // the frame.
      DrawTrack(canvas, shape.numbers, ramp, edge, frame);
    }
  }
  return canvas;
}

Rgba ArtSource::Colour(const std::string& palette, const std::string& key, std::size_t shade) const {
  // A shade past the end of the ramp gives its last colour; an unknown palette or key throws.
  return ShadeOf(Ramp(GetPalette(palette), key, "palette " + palette), shade);
}

}  // namespace orv::art
