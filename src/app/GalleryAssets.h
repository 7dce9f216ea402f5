#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteSheet.h"

namespace orv {

// The gallery's own small sheet, drawn here in code and read back through the PNG and atlas loaders like any
// sheet: tiles (brick, steel, water, forest), a tank with two track frames (animation "tank_move"), a sliced
// button and panel, a round button, the joystick base and knob, a star. 53.3333 pixels per unit, as
// battlefield art.
std::shared_ptr<SpriteSheet> MakeGallerySheet();

// A short click (a decaying 880 Hz tone) as WAV bytes, and a two-note loop for the music player.
std::vector<std::uint8_t> MakeClickWav();
std::vector<std::uint8_t> MakeLoopWav();

}  // namespace orv
