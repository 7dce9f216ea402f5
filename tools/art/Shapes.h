#pragma once

#include "Canvas.h"

namespace orv::art {

// Drawing helpers shared by the procedural sheets.

// Pixels whose centre lies within `radius` of (cx, cy).
void FillDisc(Canvas& canvas, float cx, float cy, float radius, Rgba colour);
// Pixels whose centre lies between `inner` and `outer` from (cx, cy).
void FillRing(Canvas& canvas, float cx, float cy, float inner, float outer, Rgba colour);

// A bevelled box for panels and buttons: dark edge, light top rim, darker lip of `lip` pixels at the bottom.
struct BoxStyle {
  Rgba edge;
  Rgba face;
  Rgba light;
  Rgba lip;
  int radius = 3;
  int lipHeight = 3;
};
Canvas DrawBox(int width, int height, const BoxStyle& style);

// A round button: rim, face with a light upper half and a lip below.
Canvas DrawRoundButton(int size, Rgba edge, Rgba face, Rgba light, Rgba lip);

}  // namespace orv::art
