#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Canvas.h"

namespace orv::art {

// Palette: named colour ramps. Single-character names colour the cells of pixel grids; longer names are the
// roles of shape recipes, each a ramp of light, middle and dark shade.
using Palette = std::map<std::string, std::vector<Rgba>, std::less<>>;

// The text sources of the art under content/art: palettes, pixel grids and shape recipes.
//
//   palette tank_grey                 grid eagle_life hq mirror      recipe tank_1 32x32
//     body #c8ccd4 #8c909c #585c68      ....kkkk                       track 4 6 9 28
//     k    #14141c                      ...kyyyy                       rect 9 9 22 26 body
//   end                               end                              disc 15.5 18 5.5 turret
//                                                                    end
// "palette NAME from BASE" starts as a copy of BASE and changes the colours it lists.
// A grid row holds one character per pixel, "." for transparent; "mirror" rows hold the left half only and
// are completed by their mirror image. Recipe shapes are drawn in order, each with a dark edge, a lit
// top-left and a shaded bottom-right ("flat" leaves the inside plain); "track" shapes draw treads that move
// with the frame.
class ArtSource {
 public:
  // Reads every *.art file of the folder, in name order. Throws std::runtime_error naming file and line.
  static ArtSource LoadFolder(const std::filesystem::path& folder);
  // Parses one source text; `origin` names it in error messages.
  void Parse(const std::string& text, const std::string& origin);

  const Palette& GetPalette(const std::string& name) const;
  // A grid in its own palette or in another that defines the same characters.
  Canvas Grid(const std::string& name) const;
  Canvas Grid(const std::string& name, const std::string& palette) const;
  Canvas Recipe(const std::string& name, const std::string& palette, int frame) const;
  // A single colour of a palette: shade 0 is the first of its ramp.
  Rgba Colour(const std::string& palette, const std::string& key, std::size_t shade = 0) const;

 private:
  struct GridSource {
    std::string palette;
    bool mirror = false;
    std::vector<std::string> rows;
    std::string origin;
  };
  struct Shape {
    std::string kind;
    std::vector<float> numbers;
    std::string role;
    bool flat = false;
  };
  struct RecipeSource {
    int width = 0;
    int height = 0;
    std::vector<Shape> shapes;
    std::string origin;
  };

  std::map<std::string, Palette, std::less<>> palettes_;
  std::map<std::string, GridSource, std::less<>> grids_;
  std::map<std::string, RecipeSource, std::less<>> recipes_;
};

}  // namespace orv::art
