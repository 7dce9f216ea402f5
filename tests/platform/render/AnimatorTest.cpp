/*
 * Checks that an animator picks the current clip from bool parameters or Play calls and poses the
 * sprite, scale and colour of its object as time runs. The last test leaves animation aside and
 * checks the pixels a tilemap draws when its tiles name sprites of a loaded sheet.
 */
#include <gtest/gtest.h>

#include "platform/codec/Png.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/TilemapRenderer.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/TileSet.h"
#include "platform/tilemap/Tilemap.h"
#include "support/PresentationTest.h"

namespace orv {
namespace {

class AnimatorTest : public test::PresentationTest {};

// The pictures are all alike and blank; only the name tells the tests which frame is shown.
Sprite Named(const char* name) {
  Sprite s = Sprite::Whole(Texture::Create(RgbaImage(2, 2)), name);
  return s;
}

TEST_F(AnimatorTest, BoolParametersSwitchStatesAndClipsPose) {
  GameObject& tank = engine.CreateObject("Tank");
  auto& sprite = tank.AddComponent<SpriteRenderer>(Named("idle"));
  auto& animator = tank.AddComponent<Animator>();
  AnimationClip idle{"Idle", 1, true, {}, {}, {}, {"idle", {Named("idle")}, 1, true}};
  AnimationClip move{
      "Move", 0.2f, true, {}, {}, {}, {"move", {Named("track_0"), Named("track_1")}, 10, true}};
  animator.AddClip(idle);
  animator.AddClip(move);
  // The last argument is the value of `move` that lets the transition fire, so the two rules lead
  // there and back.
  animator.AddTransition("Idle", "Move", "move", true);
  animator.AddTransition("Move", "Idle", "move", false);
  Frames(2);
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.SetBool("move", true);
  Frames(1);
  EXPECT_EQ(animator.currentState(), "Move");
  EXPECT_EQ(sprite.sprite().name, "track_0");
  // At 10 frames a second each sprite lasts 0.1 s and the loop 0.2 s, so the time reached must
  // fall in the second half, before track_0 returns.
  RunFor(0.12f);
  EXPECT_EQ(sprite.sprite().name, "track_1");
  animator.SetBool("move", false);
  Frames(1);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_EQ(sprite.sprite().name, "idle");
}

TEST_F(AnimatorTest, KeyframesInterpolateLoopAndHold) {
  GameObject& button = engine.CreateObject("Button");
  auto& sprite = button.AddComponent<SpriteRenderer>(Named("b"));
  auto& animator = button.AddComponent<Animator>();
  AnimationClip still{"Still", 1, true, {}, {}, {}, {}};
  // Halfway to the key at 0.5 s, the scale is halfway between 1 and 1.2, which is 1.1. It changes
  // by 0.4 a second there, so the tolerance of 0.01 allows for 0.025 s of frame rounding.
  AnimationClip pulse{"ScaleStage", 1,  true, {{0, {1, 1, 1}}, {0.5f, {1.2f, 1.2f, 1}}, {1, {1, 1, 1}}},
                      {},           {}, {}};
  AnimationClip fade{"Fade", 0.5f, false, {}, {}, {{0, Color::White()}, {0.5f, Color::Clear()}}, {}};
  animator.AddClip(still);
  animator.AddClip(pulse);
  animator.AddClip(fade);
  Frames(1);
  animator.Play("ScaleStage");
  RunFor(0.25f);
  EXPECT_NEAR(button.transform().localScale().x, 1.1f, 0.01f);
  RunFor(1.0f);  // a second later: the same point of the next loop
  EXPECT_NEAR(button.transform().localScale().x, 1.1f, 0.01f);
  animator.Play("Fade");
  // Four times the length of a clip that does not loop: the last key's colour must hold.
  RunFor(2);
  EXPECT_EQ(sprite.color(), Color::Clear());
  // An unknown name leaves the current state as it was.
  animator.Play("Missing");
  EXPECT_EQ(animator.currentState(), "Fade");
}

TEST_F(AnimatorTest, TilemapRendererDrawsEachCellsSpriteByName) {
  width = height = 100;
  RgbaImage pixels(2, 1);
  // One opaque red pixel and one opaque blue pixel; the sheet cuts them into the sprites brick and
  // steel.
  pixels.At(0, 0)[0] = 255;
  pixels.At(0, 0)[3] = 255;
  pixels.At(1, 0)[2] = 255;
  pixels.At(1, 0)[3] = 255;
  render->sprites().Add(SpriteSheet::Load("tiles", R"({"sprites": {"brick": {"x": 0, "y": 0, "w": 1, "h": 1},
      "steel": {"x": 1, "y": 0, "w": 1, "h": 1}}})",
                                          Png::Encode(pixels)));
  render->renderer().ResizeOffscreen(100, 100);
  GameObject& eye = engine.CreateObject("Camera");
  eye.AddComponent<Camera>();
  GameObject& grid = engine.CreateObject("Grid");
  grid.AddComponent<Grid>().SetCellSize({1, 1});
  GameObject& layer = engine.CreateObject("Layer", &grid);
  auto& tilemap = layer.AddComponent<Tilemap>();
  auto tiles = std::make_shared<TileSet>();
  tiles->Set(1, std::make_shared<TileKind>(TileKind{"brick", {}, TileColliderKind::None}));
  tiles->Set(2, std::make_shared<TileKind>(TileKind{"steel", {}, TileColliderKind::None}));
  // No sprite of this name is in the sheet, so its cell must stay empty without disturbing the
  // others.
  tiles->Set(3, std::make_shared<TileKind>(TileKind{"not_loaded", {}, TileColliderKind::None}));
  tilemap.SetTileSet(tiles);
  layer.AddComponent<TilemapRenderer>();
  tilemap.SetTile({0, 0}, 1);
  tilemap.SetTile({-1, 0}, 2);
  tilemap.SetTile({0, -1}, 3);
  const RgbaImage picture = render->Capture(engine);
  // Cell (0, 0) is world x 0..1, y 0..1: pixels 50..59 × 40..49 at 10 pixels per unit.
  EXPECT_EQ(PixelAt(picture, 50, 40), 0xff0000ffu);
  // The opposite corner of the cell, so the sprite fills it to its last pixel.
  EXPECT_EQ(PixelAt(picture, 59, 49), 0xff0000ffu);
  // Cell (-1, 0) covers pixels 40..49 both ways and is blue; cell (0, -1) lies below the middle,
  // at y 50..59, and shows the background.
  EXPECT_EQ(PixelAt(picture, 45, 45), 0x0000ffffu);
  EXPECT_EQ(PixelAt(picture, 55, 55), 0x000000ffu);
  // No engine frame runs before the next capture, which must already miss the erased tile.
  tilemap.EraseTile({0, 0});
  EXPECT_EQ(PixelAt(render->Capture(engine), 55, 45), 0x000000ffu);
}

}  // namespace
}  // namespace orv
