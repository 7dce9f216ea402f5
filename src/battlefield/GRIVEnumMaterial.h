#pragma once

#include <string_view>

namespace orv {

// Terrain layers by enumeration; a value's text is the name of its layer.
struct GRIVEnumMaterial {
  enum class NAME_MATERIAL_MAP : int { Snow = 0, Brick = 1, Water = 2, Steel = 3, Forest = 4 };

  static constexpr std::string_view ToString(NAME_MATERIAL_MAP material) {
    switch (material) {
      case NAME_MATERIAL_MAP::Snow:
        return "Snow";
      case NAME_MATERIAL_MAP::Brick:
        return "Brick";
      case NAME_MATERIAL_MAP::Water:
        return "Water";
      case NAME_MATERIAL_MAP::Steel:
        return "Steel";
      case NAME_MATERIAL_MAP::Forest:
        return "Forest";
    }
    return "";
  }
};

}  // namespace orv
