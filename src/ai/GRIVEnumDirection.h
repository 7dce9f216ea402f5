#pragma once

namespace orv {

// The axis a tank drives along, for the lane snap.
enum class GRIVEnumDirection : int { UNKNOWN = 0, UP_BOTTOM = 1, LEFT_RIGHT = 2 };

// How far apart (in cells) the first two cells a lane sample hits may lie and still be one lane.
enum class GRIVEnumInCheck : int { SAME_ROW = 0, NEXT = 1 };

}  // namespace orv
