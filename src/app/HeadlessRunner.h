#pragma once

#include "app/RunOptions.h"

namespace orv {

class Engine;

// Runs without a window or sound device: frames advance on a fixed 1/60 s virtual clock (deterministic for a
// seed), pictures are drawn off screen at 1280 × 720 only for a requested screenshot, sound goes to SDL's
// dummy driver. A run with a screenshot and no frame limit ends once the picture is written. The run's steps
// (clicks, scene loads) happen at their times.
int RunHeadless(Engine& engine, const RunOptions& options);

}  // namespace orv
