#pragma once

#include "app/RunOptions.h"

namespace orv {

class Engine;

// Runs in a 1280 × 720 resizable window with vsync, frame times from the clock, sound on the default device.
// Returns 1 when no window can be opened.
int RunWindowed(Engine& engine, const RunOptions& options);

}  // namespace orv
