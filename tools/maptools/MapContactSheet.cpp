/*
 * Lays out labelled pictures on a grid and draws them into one image off screen, which can then be
 * saved as PNG. Compose measures first, since the largest picture sets the cell size and the
 * widest label the text size, and the image size follows from both. Only then does it create the
 * renderer, draw the frame and read the pixels back. Write works on any picture and doesn't depend
 * on Compose.
 */
#include "MapContactSheet.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/codec/Png.h"
#include "platform/files/Files.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/Texture.h"

namespace orv::maptools {
namespace {

constexpr float kMargin = 16;
constexpr float kGap = 14;
constexpr float kTitleSize = 30;
constexpr float kLabelSize = 17;
constexpr Color kPaper{0.13f, 0.14f, 0.16f, 1};
constexpr Color kInk{0.92f, 0.92f, 0.88f, 1};

}  // namespace

RgbaImage MapContactSheet::Compose(const std::string& title, const std::vector<Entry>& entries, int columns,
                                   const FontPtr& font) {
  float cellW = 0, cellH = 0;
  for (const Entry& e : entries) {
    // The cell takes the largest width and the largest height, which may come from different
    // pictures. Smaller ones keep their own size at the top left of their cell.
    cellW = std::max(cellW, static_cast<float>(e.picture.width));
    cellH = std::max(cellH, static_cast<float>(e.picture.height));
  }
  // The labels share one size, the largest at which the widest fits under its picture.
  TextRenderer text;
  TextStyle labelStyle{font, kLabelSize, kInk};
  labelStyle.wrap = false;
  for (const Entry& e : entries) {
    const float width = text.Measure(e.label, labelStyle, 0).x;
    // Text width grows about in step with its size, so a label 250 wide in a cell of 200 takes
    // size 17 down to 13.6. Later labels are measured at the reduced size, so it can only fall,
    // and it stops at 8.
    if (width > cellW) labelStyle.pixelSize = std::max(8.0f, labelStyle.pixelSize * cellW / width);
  }
  const float labelH = kLabelSize * 1.5f, titleH = kTitleSize * 1.6f;
  // Rounds up so that a part-filled row counts: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
  // The number of columns must be at least 1.
  const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
  // Gaps lie only between cells: 3 columns of 200 give 32 + 600 + 28 = 660.
  const int width = static_cast<int>(2 * kMargin + columns * cellW + (columns - 1) * kGap);
  const int height =
      static_cast<int>(2 * kMargin + titleH + rows * (cellH + labelH) + std::max(0, rows - 1) * kGap);
  const auto renderer = Renderer::CreateOffscreen(width, height);
  if (!renderer) throw std::runtime_error("no off-screen renderer");
  renderer->BeginFrame(kPaper);
  TextStyle titleStyle{font, kTitleSize, kInk};
  text.Draw(*renderer, title, {kMargin, kMargin, static_cast<float>(width) - 2 * kMargin, titleH},
            titleStyle);
  std::vector<TexturePtr> textures;  // alive until the frame is drawn
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entries fill the rows from left to right; with 3 columns, entry 4 lands in column 1 of row
    // 1, both counted from 0.
    const float x = kMargin + static_cast<float>(static_cast<int>(i) % columns) * (cellW + kGap);
    const float y =
        kMargin + titleH + static_cast<float>(static_cast<int>(i) / columns) * (cellH + labelH + kGap);
    const RgbaImage& picture = entries[i].picture;
    textures.push_back(Texture::Create(picture));
    Sprite sprite;
    sprite.texture = textures.back();
    sprite.rect = {0, 0, picture.width, picture.height};
    SpriteDraw how;
    how.dest = {x, y, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    renderer->Draw(sprite, how);
    text.Draw(*renderer, entries[i].label, {x, y + cellH + 3, cellW, labelH}, labelStyle);
  }
  // The frame has to be finished before its pixels are read.
  renderer->EndFrame();
  return renderer->ReadPixels();
}

void MapContactSheet::Write(const RgbaImage& picture, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> png = Png::Encode(picture);
  std::error_code error;
  // A failure here isn't reported on its own; it shows when the file can't be written into the
  // folder.
  if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), error);
  if (png.empty() || !Files::WriteAllBytes(path, png, error)) {
    // An empty encoding also ends here, perhaps with no system error set, so the system's message
    // is added only when there is one.
    throw std::runtime_error("cannot write " + path.string() + (error ? ": " + error.message() : ""));
  }
}

}  // namespace orv::maptools
