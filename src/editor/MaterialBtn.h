#pragma once

namespace orv {

// What the editor paints: one of the five terrains, or the eraser.
enum class MaterialBtn { Brick = 0, Steel = 1, Forest = 2, Snow = 3, Water = 4, Delete = 5 };

}  // namespace orv
