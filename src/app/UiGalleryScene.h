#pragma once

namespace orv {

class Engine;

// "UiGallery": every widget of the presentation layer on one screen, with a sample sprite sheet in the world
// (tiles, an animated, a turned, a mirrored and tinted, and a scaled tank), for looking at and for tests.
void BuildUiGalleryScene(Engine& engine);

}  // namespace orv
