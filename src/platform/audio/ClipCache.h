#pragma once

#include <string_view>

#include "platform/audio/AudioClip.h"

namespace orv {

// The sounds of the content packs, each read and checked once and then kept for the rest of the run: every
// scene after the first gets the same clips (and the sound device the samples it made of them) without
// copying and checking the WAV files again. Class-level, like the packs; a change of the packs drops what
// was kept. Any thread.
class ClipCache {
 public:
  // The clip of a pack entry; nullptr, with a log line, when no pack holds it or it is no readable WAV (asked
  // again, it is looked for again).
  static AudioClipPtr Load(std::string_view entry);
};

}  // namespace orv
