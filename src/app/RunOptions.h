#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orv {

// One scripted step of a headless run: at a time since the start, press the button of the first active
// object of a name, press a key (down, and up the next frame), or load a scene.
struct RunStep {
  enum class Kind { Click, Key, Scene };
  double at = 0;
  Kind kind = Kind::Click;
  std::string target;
};

// How a run goes, from the command line.
struct RunOptions {
  long long frames = 0;        // stop after this many frames; 0: until the game quits
  std::string screenshotFile;  // write the frame at screenshotAt seconds here as PNG
  double screenshotAt = 0;
  std::function<bool()> stopWhen;  // a headless run also ends once this says so
  int width = 1280;                // the window's first size, or the size a headless run draws at
  int height = 720;
  std::vector<RunStep> steps;  // in the order given; each runs once, in the first frame at or after its time
};

// Reads "WIDTHxHEIGHT" (each 64 to 8192) into the options; false when the text is not such a size.
bool ParseScreenSize(const std::string& text, RunOptions& options);
// Reads "SECONDS:click:OBJECT", "SECONDS:key:KEY" (a key name as the options page shows it) or
// "SECONDS:scene:NAME" into a step of the options; false for other text.
bool ParseRunStep(const std::string& text, RunOptions& options);

}  // namespace orv
