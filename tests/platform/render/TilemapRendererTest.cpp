/*
 * Checks that a tile layer, drawn in chunks that are kept between frames, redraws just the chunks
 * it must and still shows the right picture. The fixture builds the path from a small sprite sheet
 * through tile kinds, which name their sprites, to a tilemap and its renderer under a camera.
 * Tests capture a frame, change something, capture again and compare both the running count of
 * redrawn chunks and the pixels. FreshPicture() supplies the expected pixels and replaces the
 * renderer, so counts have to be read before it.
 */
#include <gtest/gtest.h>

#include "platform/codec/Png.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/TilemapRenderer.h"
#include "platform/tilemap/TileSet.h"
#include "platform/tilemap/Tilemap.h"
#include "support/PresentationTest.h"

namespace orv {
namespace {

// Packed as red, green, blue, alpha from the highest byte down. No tile picture contains green, so
// a green pixel means that the background shows.
constexpr std::uint32_t kRed = 0xff0000ffu;
constexpr std::uint32_t kBlue = 0x0000ffffu;
constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kGreen = 0x00ff00ffu;  // the camera's background

constexpr std::uint32_t kRedTile = 1;
constexpr std::uint32_t kBlueTile = 2;
constexpr std::uint32_t kHoledTile = 3;  // white with a clear top-left pixel

// 200 × 100 pixels at 10 pixels per unit; a layer of 24 × 12 cells of 0.5 (3 × 2 chunks of 8 × 8), its
// cell (0, 0) on pixels 20..24 × 70..74. Every cell holds a red or a blue tile, in a checker.
class TilemapRendererTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    // The size comes before the base SetUp so that it is there when that runs.
    width = 200;
    height = 100;
    PresentationTest::SetUp();
    RgbaImage pixels(6, 2);
    // Three 2 × 2 pictures side by side: red in columns 0 and 1, blue in 2 and 3, white in 4 and
    // 5. Only pixel (4, 0) is transparent, the top left of "holed".
    for (int x = 0; x < 6; ++x) {
      for (int y = 0; y < 2; ++y) {
        std::uint8_t* p = pixels.At(x, y);
        p[0] = x < 2 || x >= 4 ? 255 : 0;
        p[1] = x >= 4 ? 255 : 0;
        p[2] = x >= 2 ? 255 : 0;
        p[3] = x == 4 && y == 0 ? 0 : 255;
      }
    }
    render->sprites().Add(SpriteSheet::Load("tiles", R"({"sprites": {
        "red": {"x": 0, "y": 0, "w": 2, "h": 2}, "blue": {"x": 2, "y": 0, "w": 2, "h": 2},
        "holed": {"x": 4, "y": 0, "w": 2, "h": 2}}})",
                                            Png::Encode(pixels)));
    GameObject& eye = engine.CreateObject("Camera");
    eye.transform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<Camera>();
    camera->backgroundColor = {0, 1, 0, 1};
    tiles = std::make_shared<TileSet>();
    tiles->Set(kRedTile, std::make_shared<TileKind>(TileKind{"red", {}, TileColliderKind::None}));
    tiles->Set(kBlueTile, std::make_shared<TileKind>(TileKind{"blue", {}, TileColliderKind::None}));
    tiles->Set(kHoledTile, std::make_shared<TileKind>(TileKind{"holed", {}, TileColliderKind::None}));
    layer = &engine.CreateObject("Layer");
    // The camera looks at the picture's centre, (100, 50). The layer's corner is thus at 100 - 80
    // = 20 across and 50 + 25 = 75 down, since y grows upwards in the world.
    layer->transform().SetPosition({-8, -2.5f});
    tilemap = &layer->AddComponent<Tilemap>();
    tilemap->SetTileSet(tiles);
    tilemap->SetCellSize({0.5f, 0.5f});
    for (int y = 0; y < 12; ++y) {
      // Even sums are red: (0, 0) is red and (23, 10), with 33, is blue. The checker puts both
      // kinds into every chunk.
      for (int x = 0; x < 24; ++x) tilemap->SetTile({x, y}, (x + y) % 2 == 0 ? kRedTile : kBlueTile);
    }
    drawer = &layer->AddComponent<TilemapRenderer>();
  }

  // Centre pixel of a cell.
  std::uint32_t CellPixel(const RgbaImage& picture, Cell cell) const {
    // A cell is 0.5 × 10 = 5 pixels wide, and its centre lies 2 pixels in from its first one. Rows
    // count upwards but pixels downwards, hence the minus: cell (9, 3) is at (67, 57).
    return PixelAt(picture, 22 + 5 * cell.x, 72 - 5 * cell.y);
  }

  // What a renderer that has drawn nothing before shows for the same tiles.
  RgbaImage FreshPicture() {
    // Swaps the renderer for a new one with the same tint, with one frame run in between. From
    // then on drawer points to the new component and the old one must not be used.
    const Color tint = drawer->color;
    layer->RemoveComponent(*drawer);
    Frames(1);
    drawer = &layer->AddComponent<TilemapRenderer>();
    drawer->color = tint;
    return render->Capture(engine);
  }

  Camera* camera = nullptr;
  std::shared_ptr<TileSet> tiles;
  GameObject* layer = nullptr;
  Tilemap* tilemap = nullptr;
  TilemapRenderer* drawer = nullptr;
};

TEST_F(TilemapRendererTest, AChangedTileShowsInTheNextFrameAndOnlyItsChunkIsDrawnAgain) {
  RgbaImage picture = render->Capture(engine);
  EXPECT_EQ(drawer->chunksRedrawn(), 6u);
  EXPECT_EQ(CellPixel(picture, {0, 0}), kRed);
  EXPECT_EQ(CellPixel(picture, {23, 10}), kBlue);
  // The 24 cells of 5 pixels cover 20 to 139, so 19 and 140 are the first pixels beside them.
  EXPECT_EQ(PixelAt(picture, 19, 72), kGreen);   // left of the layer
  EXPECT_EQ(PixelAt(picture, 140, 72), kGreen);  // right of it

  // Nothing changed: each chunk is shown with one draw, none is drawn again.
  picture = render->Capture(engine);
  EXPECT_EQ(drawer->chunksRedrawn(), 6u);
  EXPECT_EQ(render->renderer().drawCount(), 6u);

  // The three cells lie in chunks (1, 0), (2, 1) and (0, 0), so the total rises from 6 to 9. The
  // first two were red before, as 9 + 3 and 20 + 10 are even.
  tilemap->SetTile({9, 3}, kBlueTile);
  tilemap->EraseTile({20, 10});
  tilemap->SetTile({0, 0}, kHoledTile);
  picture = render->Capture(engine);
  EXPECT_EQ(drawer->chunksRedrawn(), 9u);
  EXPECT_EQ(CellPixel(picture, {9, 3}), kBlue);
  EXPECT_EQ(CellPixel(picture, {20, 10}), kGreen);
  // The 2 × 2 picture is stretched over the cell's 5 × 5 pixels, so opposite corners show
  // different source pixels.
  EXPECT_EQ(PixelAt(picture, 24, 74), kWhite);
  EXPECT_EQ(PixelAt(picture, 20, 70), kGreen);  // through the holed tile's clear pixel
  EXPECT_EQ(picture.pixels, FreshPicture().pixels);
}

enum class Change { KindSprite, KindNotLoaded, CameraMoved, LayerMoved, CameraZoomed, OutputGrew, Tint };

struct ChangeCase {
  const char* what;
  Change change;
  std::uint64_t redrawn;  // chunks drawn again for it
};

class TilemapRendererChangeTest : public TilemapRendererTest,
                                  public ::testing::WithParamInterface<ChangeCase> {
 protected:
  // Changes one thing between two captures. Nothing here tells the renderer about it; it has to
  // notice by itself.
  void Apply(Change change) {
    switch (change) {
      case Change::KindSprite:
        // Edits the kind that the tiles share, without any call to the tilemap.
        tiles->Get(kBlueTile)->sprite = "holed";
        break;
      case Change::KindNotLoaded:
        // No sheet has a sprite of this name.
        tiles->Get(kBlueTile)->sprite = "gone";
        break;
      case Change::CameraMoved:
        // 3.5 pixels across and 2 down, so the tiles don't land on whole pixels as before.
        camera->transform().SetPosition({0.35f, 0.2f, -10});
        break;
      case Change::LayerMoved:
        // Exactly 10 pixels to the left, and even a whole-pixel move redraws all the chunks.
        layer->transform().SetPosition({-9, -2.5f});
        break;
      case Change::CameraZoomed:
        camera->orthographicSize = 4;
        break;
      case Change::OutputGrew:
        // Keeps the 2:1 shape, so only the scale changes.
        render->renderer().ResizeOffscreen(240, 120);
        break;
      case Change::Tint:
        drawer->color = {1, 0.5f, 1, 0.5f};
        break;
    }
  }
};

// Whatever moves the tiles on the screen or changes their pictures is seen in the next frame, exactly as a
// renderer that draws everything afresh shows it; a tint needs no picture drawn again.
TEST_P(TilemapRendererChangeTest, TheNextFrameShowsItAsAFreshDrawingDoes) {
  // Draws all six chunks once, so that the difference below counts just what the change caused.
  render->Capture(engine);
  const std::uint64_t before = drawer->chunksRedrawn();
  Apply(GetParam().change);
  const RgbaImage picture = render->Capture(engine);
  // Read before FreshPicture(), which puts another renderer into drawer.
  EXPECT_EQ(drawer->chunksRedrawn() - before, GetParam().redrawn);
  EXPECT_EQ(picture.pixels, FreshPicture().pixels);
}

// The texts become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Changes, TilemapRendererChangeTest,
                         ::testing::Values(ChangeCase{"KindSprite", Change::KindSprite, 6},
                                           ChangeCase{"KindNotLoaded", Change::KindNotLoaded, 6},
                                           ChangeCase{"CameraMoved", Change::CameraMoved, 6},
                                           ChangeCase{"LayerMoved", Change::LayerMoved, 6},
                                           ChangeCase{"CameraZoomed", Change::CameraZoomed, 6},
                                           ChangeCase{"OutputGrew", Change::OutputGrew, 6},
                                           ChangeCase{"Tint", Change::Tint, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// Switches the kind's sprite and back again, so a picture kept from the first state must not be
// shown for the second. A tint with zero alpha then hides the layer altogether.
TEST_F(TilemapRendererTest, TheLayerShowsTheKindsSpriteAsItChanges) {
  tiles->Get(kRedTile)->sprite = "blue";
  EXPECT_EQ(CellPixel(render->Capture(engine), {0, 0}), kBlue);
  tiles->Get(kRedTile)->sprite = "red";
  EXPECT_EQ(CellPixel(render->Capture(engine), {0, 0}), kRed);
  drawer->color = {1, 1, 1, 0};
  EXPECT_EQ(CellPixel(render->Capture(engine), {0, 0}), kGreen);
}

}  // namespace
}  // namespace orv
