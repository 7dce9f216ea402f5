/*
 * Builds the gallery's pictures and sounds in memory, without reading files. MakeGallerySheet
 * paints tiles, tanks and controls onto one picture, describes their rectangles in a JSON atlas,
 * and passes both to SpriteSheet::Load, the picture as PNG. The two sound functions compute
 * samples and wrap them with Wav. The painted positions and the atlas rectangles are separate
 * literals that have to agree.
 */
#include "app/GalleryAssets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/codec/Png.h"

namespace orv {

namespace {

// Plain drawing on a picture, clipped to it.
class Picture {
 public:
  Picture(int w, int h) : image(w, h) {}
  void FillRect(int x, int y, int w, int h, Color c) {
    // Clips to the picture, not to a tile: x = -2 with w = 5 paints columns 0 to 2. Pixels are
    // replaced, alpha included, with no blending.
    for (int row = std::max(y, 0); row < std::min(y + h, image.height); ++row) {
      for (int col = std::max(x, 0); col < std::min(x + w, image.width); ++col) {
        std::uint8_t* p = image.At(col, row);
        p[0] = Byte(c.r);
        p[1] = Byte(c.g);
        p[2] = Byte(c.b);
        p[3] = Byte(c.a);
      }
    }
  }
  void SetPixel(int x, int y, Color c) { FillRect(x, y, 1, 1, c); }
  RgbaImage image;

 private:
  static std::uint8_t Byte(float v) {
    // Adding a half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. The clamp keeps the
    // cast within 0 to 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
  }
};

const std::map<char, Color>& Palette() {
  static const std::map<char, Color> palette{
      {'k', Color::Bytes(24, 24, 28)},    {'y', Color::Bytes(236, 196, 48)},
      {'Y', Color::Bytes(168, 120, 24)},  {'w', Color::Bytes(250, 250, 250)},
      {'g', Color::Bytes(96, 96, 104)},   {'l', Color::Bytes(180, 180, 192)},
      {'s', Color::Bytes(236, 236, 244)}, {'G', Color::Bytes(52, 150, 60)},
      {'d', Color::Bytes(24, 92, 36)},
  };
  return palette;
}

// Paints rows of palette letters ('.' is transparent) with the top-left corner at (x, y).
void Paint(Picture& sheet, int x, int y, std::span<const std::string_view> rows) {
  int row = 0;
  for (std::string_view line : rows) {
    for (int col = 0; col < static_cast<int>(line.size()); ++col) {
      const auto it = Palette().find(line[col]);
      // A letter missing from the palette, the dot included, leaves the pixel as it was.
      if (it != Palette().end()) sheet.SetPixel(x + col, y + row, it->second);
    }
    ++row;
  }
}

// Bricks of 7 by 3 on an 8 by 4 pitch leave one-pixel joints. In odd rows the last brick starts at
// x + 12 and runs three pixels past the tile, so whatever lies to the right has to be painted
// afterwards.
void Brick(Picture& sheet, int x, int y) {
  sheet.FillRect(x, y, 16, 16, Color::Bytes(200, 164, 128));
  for (int row = 0; row < 4; ++row) {
    const int shift = row % 2 ? 4 : 0;
    for (int col = -1; col < 2; ++col) {
      sheet.FillRect(x + col * 8 + shift, y + row * 4, 7, 3, Color::Bytes(168, 64, 32));
    }
  }
}

void Steel(Picture& sheet, int x, int y) {
  sheet.FillRect(x, y, 16, 16, Color::Bytes(96, 96, 104));
  // Splits the tile into quadrants: the remainder picks the column and the quotient the row, so q
  // = 3 lands at (8, 8).
  for (int q = 0; q < 4; ++q) {
    const int qx = x + (q % 2) * 8;
    const int qy = y + (q / 2) * 8;
    sheet.FillRect(qx + 1, qy + 1, 6, 6, Color::Bytes(180, 180, 192));
    sheet.FillRect(qx + 2, qy + 2, 4, 4, Color::Bytes(236, 236, 244));
  }
}

void Water(Picture& sheet, int x, int y) {
  sheet.FillRect(x, y, 16, 16, Color::Bytes(36, 84, 196));
  for (int i = 0; i < 16; i += 4)
    sheet.FillRect(x + (i * 3) % 13, y + i + 1, 4, 1, Color::Bytes(130, 200, 255));
}

void Forest(Picture& sheet, int x, int y) {
  for (int i = 0; i < 4; ++i) {
    const int cx = x + 4 + (i % 2) * 8;
    const int cy = y + 4 + (i / 2) * 8;
    for (int py = -4; py < 4; ++py) {
      for (int px = -4; px < 4; ++px) {
        // The limit of 14 shuts out offset -4, whose square is 16, so a clump spans -3 to 3 around
        // its centre. Gaps between clumps stay transparent.
        if (px * px + py * py <= 14) {
          sheet.SetPixel(cx + px, cy + py,
                         (px + py) < -1 ? Color::Bytes(96, 190, 80) : Color::Bytes(40, 120, 44));
        }
      }
    }
  }
}

void Disc(Picture& sheet, int x, int y, int size, Color fill, Color rim) {
  const float r = size / 2.0f;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      // Distance is taken from the pixel's middle, hence the half, which keeps the disc symmetric
      // for even sizes. The outer two pixels become the rim.
      const float d = std::hypot(px + 0.5f - r, py + 0.5f - r);
      if (d <= r) sheet.SetPixel(x + px, y + py, d > r - 2 ? rim : fill);
    }
  }
}

void RoundedBox(Picture& sheet, int x, int y, int size, Color fill, Color rim, Color shine) {
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      const bool corner = (px < 2 || px >= size - 2) && (py < 2 || py >= size - 2);
      // Only the four outermost corner pixels are skipped; the rest of each corner block is
      // painted as rim.
      if (corner && (px == 0 || px == size - 1) && (py == 0 || py == size - 1)) continue;
      const bool edge = px < 2 || py < 2 || px >= size - 2 || py >= size - 2;
      // At size 24, inside the rim, rows 2 to 11 get the shine and rows 12 to 21 the fill.
      sheet.SetPixel(x + px, y + py, edge ? rim : py < size / 2 ? shine : fill);
    }
  }
}

// Rows are 16 letters wide, but the last two columns are empty, which is why the atlas lists the
// tank frames as 14 wide.
constexpr std::string_view kTank0[] = {
    "kk..........kk..", "kk....yy....kk..", "ll....yy....ll..", "kkyyyyyyyyyykk..",
    "kkyYYYyyYYYykk..", "llyYyyyyyyYyll..", "kkyYyYYYYyYykk..", "kkyYyYwwYyYykk..",
    "llyYyYwwYyYyll..", "kkyYyYYYYyYykk..", "kkyYyyyyyyYykk..", "llyYYYYYYYYyll..",
    "kkyyyyyyyyyykk..", "kk..........kk..", "ll..........ll..", "kk..........kk.."};
constexpr std::string_view kTank1[] = {
    "ll..........ll..", "kk....yy....kk..", "kk....yy....kk..", "llyyyyyyyyyyll..",
    "kkyYYYyyYYYykk..", "kkyYyyyyyyYykk..", "llyYyYYYYyYyll..", "kkyYyYwwYyYykk..",
    "kkyYyYwwYyYykk..", "llyYyYYYYyYyll..", "kkyYyyyyyyYykk..", "kkyYYYYYYYYykk..",
    "llyyyyyyyyyyll..", "kk..........kk..", "kk..........kk..", "ll..........ll.."};
constexpr std::string_view kStar[] = {
    ".......yy.......", ".......yy.......", "......yyyy......", "......yyyy......",
    "yyyyyyyyyyyyyyyy", ".yyyyyyyyyyyyyy.", "..yyyyyyyyyyyy..", "...yyyyyyyyyy...",
    "....yyyyyyyy....", "....yyyyyyyy....", "...yyyyyyyyyy...", "...yyyyyyyyyy...",
    "..yyyyy..yyyyy..", "..yyy......yyy..", ".yy..........yy.", "................"};

void WriteLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  // Lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xff));
}

// 16-bit PCM WAV, 44100 Hz.
std::vector<std::uint8_t> Wav(const std::vector<std::int16_t>& samples, int channels) {
  std::vector<std::uint8_t> out;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes of the 44-byte header. The click's 3528 samples
  // make 7056 data bytes and a size of 7092.
  WriteLe(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  // The format block is 16 bytes long, and the 1 that follows marks uncompressed PCM.
  WriteLe(out, 16, 4);
  WriteLe(out, 1, 2);
  WriteLe(out, channels, 2);
  WriteLe(out, 44100, 4);
  // Bytes per second, 176400 for stereo; the next field is the size of one frame, 4 bytes for
  // stereo.
  WriteLe(out, 44100 * 2 * channels, 4);
  WriteLe(out, 2 * channels, 2);
  WriteLe(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  WriteLe(out, dataBytes, 4);
  // The cast keeps the two's complement bits, so -1 is written as FF FF.
  for (std::int16_t s : samples) WriteLe(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace

std::shared_ptr<SpriteSheet> MakeGallerySheet() {
  Picture sheet(128, 64);
  // Tiles are painted from left to right on purpose: the steel tile's full background covers the
  // pixels that the bricks spill over their right edge.
  Brick(sheet, 0, 0);
  Steel(sheet, 16, 0);
  Water(sheet, 32, 0);
  Forest(sheet, 48, 0);
  Paint(sheet, 64, 0, kTank0);
  Paint(sheet, 80, 0, kTank1);
  Paint(sheet, 96, 0, kStar);
  RoundedBox(sheet, 0, 16, 24, Color::Bytes(52, 150, 60), Color::Bytes(24, 80, 32),
             Color::Bytes(84, 184, 92));
  RoundedBox(sheet, 24, 16, 24, Color::Bytes(40, 44, 60), Color::Bytes(140, 150, 180),
             Color::Bytes(48, 52, 72));
  // The low alpha values make this base translucent, with a denser rim.
  Disc(sheet, 48, 16, 32, Color::Bytes(255, 255, 255, 60), Color::Bytes(255, 255, 255, 160));
  Disc(sheet, 80, 16, 16, Color::Bytes(230, 230, 240), Color::Bytes(150, 150, 170));
  Disc(sheet, 96, 16, 32, Color::Bytes(210, 60, 48), Color::Bytes(120, 24, 20));

  // At this scale a 16-pixel tile measures 0.3 units.
  nlohmann::json atlas{{"image", "gallery.png"}, {"pixelsPerUnit", 53.3333}};
  auto& sprites = atlas["sprites"];
  auto add = [&](const char* name, int x, int y, int w, int h) {
    sprites[name] = {{"x", x}, {"y", y}, {"w", w}, {"h", h}};
  };
  add("brick", 0, 0, 16, 16);
  add("steel", 16, 0, 16, 16);
  add("water", 32, 0, 16, 16);
  add("forest", 48, 0, 16, 16);
  add("tank_0", 64, 0, 14, 16);
  add("tank_1", 80, 0, 14, 16);
  // The star's last row is empty, so its height is given as 15.
  add("star", 96, 0, 16, 15);
  add("button_green", 0, 16, 24, 24);
  add("panel", 24, 16, 24, 24);
  add("joystick_base", 48, 16, 32, 32);
  add("joystick_knob", 80, 16, 16, 16);
  add("button_fire", 96, 16, 32, 32);
  sprites["button_green"]["border"] = {6, 6, 6, 6};
  sprites["panel"]["border"] = {6, 6, 6, 6};
  // Frames refer to sprites by name, so renaming a tank entry above means changing it here too. At
  // 8 frames a second, the pair repeats every quarter second.
  atlas["animations"]["tank_move"] = {{"frames", {"tank_0", "tank_1"}}, {"fps", 8}, {"loop", true}};
  return SpriteSheet::Load("gallery", atlas.dump(), Png::Encode(sheet.image));
}

std::vector<std::uint8_t> MakeClickWav() {
  // 3528 samples at 44100 Hz last 0.08 s. By then the decay has cut the amplitude from 12000 to
  // about 99, so the sound ends almost silent.
  std::vector<std::int16_t> samples(3528);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / 44100;
    samples[i] =
        static_cast<std::int16_t>(12000 * std::exp(-t * 60) * std::sin(2 * 3.14159265358979 * 880 * t));
  }
  return Wav(samples, 1);
}

std::vector<std::uint8_t> MakeLoopWav() {
  // Two half-second notes, each a whole number of periods so the loop joins without a click.
  std::vector<std::int16_t> samples;
  // Half a second holds 110 periods at 220 Hz and 165 at 330 Hz, so both notes start and finish
  // near zero.
  for (double freq : {220.0, 330.0}) {
    for (int i = 0; i < 22050; ++i) {
      const double t = static_cast<double>(i) / 44100;
      const auto v = static_cast<std::int16_t>(3000 * std::sin(2 * 3.14159265358979 * freq * t));
      // The value is stored twice because stereo samples are interleaved, left then right. One
      // second therefore takes 88200 entries.
      samples.push_back(v);
      samples.push_back(v);
    }
  }
  return Wav(samples, 2);
}

}  // namespace orv
