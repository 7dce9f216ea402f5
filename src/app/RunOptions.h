#pragma once

#include <functional>
#include <string>

namespace orv {

// How a run goes, from the command line.
struct RunOptions {
  long long frames = 0;        // stop after this many frames; 0: until the game quits
  std::string screenshotFile;  // write the frame at screenshotAt seconds here as PNG
  double screenshotAt = 0;
  std::function<bool()> stopWhen;  // a headless run also ends once this says so
  int width = 1280;                // the window's first size, or the size a headless run draws at
  int height = 720;
};

// Reads "WIDTHxHEIGHT" (each 64 to 8192) into the options; false when the text is not such a size.
bool ParseScreenSize(const std::string& text, RunOptions& options);

}  // namespace orv
