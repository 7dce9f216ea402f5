/*
 * Turns strings into line textures and places them in a rectangle. Draw breaks the text, finds the
 * top of the block from the anchor, then asks Impl for each line's white texture and tints it
 * while drawing. Impl holds two caches: opened fonts, kept until it is destroyed, and rendered
 * lines, dropped by age. Age is counted in calls of EndFrame, so the line cache shrinks only
 * there.
 */
#include "platform/render/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/render/SurfaceImage.h"

namespace orv {

namespace {

// One opened size (and outline) of a font; keeps the font's bytes alive as TTF reads them lazily.
struct OpenFont {
  FontPtr font;
  TTF_Font* ttf = nullptr;
};

using FontKey = std::tuple<std::uint64_t, int, int>;  // font id, pixel size, outline
using LineKey = std::tuple<std::uint64_t, int, int, std::string>;

struct CachedLine {
  TexturePtr texture;
  std::int64_t lastUsed = 0;
};

// Cache keys use this rounded size, so styles of 23.6 and 24.4 pixels share the font and the lines
// of 24.
int PixelSize(const TextStyle& style) {
  return std::max(1, static_cast<int>(std::lround(style.pixelSize)));
}
int OutlinePixels(const TextStyle& style) {
  return std::max(0, static_cast<int>(std::lround(style.outlineWidth)));
}

}  // namespace

struct TextRenderer::Impl {
  std::map<FontKey, OpenFont> fonts;
  std::map<LineKey, CachedLine, std::less<>> lines;
  std::int64_t frame = 0;

  // Runs before the members are destroyed, so each entry's FontPtr still holds the bytes while its
  // TTF_Font is closed.
  ~Impl() {
    for (auto& [key, open] : fonts) TTF_CloseFont(open.ttf);
  }

  // The outline is part of the key because it is set on the TTF_Font itself: one handle for both
  // would change the plain glyphs too. A failed open is not remembered, so the next call tries and
  // logs again.
  TTF_Font* Open(const TextStyle& style, int outline) {
    const FontPtr font = style.font ? style.font : Font::Default();
    if (!font) return nullptr;
    const FontKey key{font->id(), PixelSize(style), outline};
    if (auto it = fonts.find(key); it != fonts.end()) return it->second.ttf;
    const auto bytes = font->bytes();
    // The argument 1 hands the stream to TTF, which closes it. The memory behind it is not copied,
    // hence the FontPtr stored beside the handle.
    TTF_Font* ttf =
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, PixelSize(style));
    if (!ttf) {
      Log::Warn() << "text: cannot open font " << font->name() << ": " << TTF_GetError();
      return nullptr;
    }
    TTF_SetFontOutline(ttf, outline);
    TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
    fonts.emplace(key, OpenFont{font, ttf});
    return ttf;
  }

  float Width(TTF_Font* ttf, const std::string& text) {
    int w = 0;
    if (!text.empty()) TTF_SizeUTF8(ttf, text.c_str(), &w, nullptr);
    return static_cast<float>(w);
  }

  // A line rendered white (or as its outline); nullptr for an empty line.
  const Texture* Line(const TextStyle& style, int outline, const std::string& text) {
    if (text.empty()) return nullptr;
    const FontPtr font = style.font ? style.font : Font::Default();
    if (!font) return nullptr;
    // The colour is left out of the key, so one text in two colours shares a texture.
    const LineKey key{font->id(), PixelSize(style), outline, text};
    auto it = lines.find(key);
    if (it == lines.end()) {
      TTF_Font* ttf = Open(style, outline);
      if (!ttf) return nullptr;
      SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!surface) return nullptr;
      auto bitmap = ImageFromSurface(surface);
      SDL_FreeSurface(surface);
      if (!bitmap) return nullptr;
      it = lines.emplace(key, CachedLine{Texture::Create(std::move(*bitmap)), frame}).first;
    }
    // Stamped on hits as well as on new lines; otherwise EndFrame would drop a line that is still
    // drawn.
    it->second.lastUsed = frame;
    // The cache keeps ownership: the pointer holds until EndFrame erases the line. Adding other
    // lines does not disturb it, so Draw can hold glyphs while it fetches the outline.
    return it->second.texture.get();
  }
};

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0)
    Log::Error() << "text: cannot start the font engine: " << TTF_GetError();
}

TextRenderer::~TextRenderer() = default;

std::vector<std::string> TextRenderer::BreakLines(std::string_view text, const TextStyle& style,
                                                  float wrapWidth) {
  std::vector<std::string> out;
  TTF_Font* ttf = impl_->Open(style, 0);
  std::size_t start = 0;
  // With <=, a trailing break counts: "a\n" gives "a" and an empty line, and an empty text gives
  // one empty line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string paragraph(text.substr(start, end - start));
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    if (!ttf || !style.wrap || wrapWidth <= 0 || impl_->Width(ttf, paragraph) <= wrapWidth) {
      out.push_back(std::move(paragraph));
    } else {
      // Greedy: as many words as fit; a word wider than the rectangle stands on a line of its own.
      std::string line;
      std::size_t pos = 0;
      while (pos < paragraph.size()) {
        std::size_t next = paragraph.find(' ', pos);
        if (next == std::string::npos) next = paragraph.size();
        const std::string word = paragraph.substr(pos, next - pos);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The check for an empty line keeps a too wide first word from pushing a blank line ahead
        // of itself.
        if (!line.empty() && impl_->Width(ttf, candidate) > wrapWidth) {
          out.push_back(std::move(line));
          line = word;
        } else {
          line = candidate;
        }
        pos = next + 1;
      }
      out.push_back(std::move(line));
    }
    start = end + 1;
  }
  return out;
}

float TextRenderer::LineHeight(const TextStyle& style) {
  TTF_Font* ttf = impl_->Open(style, 0);
  // Without a usable font, layout still gets a height: 24 pixels give 28.8 before lineSpacing.
  const float skip = ttf ? static_cast<float>(TTF_FontLineSkip(ttf)) : style.pixelSize * 1.2f;
  return skip * style.lineSpacing;
}

Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
  TTF_Font* ttf = impl_->Open(style, 0);
  if (!ttf) return {};
  float width = 0;
  const auto lines = BreakLines(text, style, wrapWidth);
  for (const auto& line : lines) width = std::max(width, impl_->Width(ttf, line));
  return {width, LineHeight(style) * static_cast<float>(lines.size())};
}

void TextRenderer::Draw(Renderer& renderer, std::string_view text, ScreenRect rect, const TextStyle& style) {
  if (text.empty() || style.color.a <= 0) return;
  TTF_Font* ttf = impl_->Open(style, 0);
  if (!ttf) return;
  const auto lines = BreakLines(text, style, rect.w);
  const float lineHeight = LineHeight(style);
  const float total = lineHeight * static_cast<float>(lines.size());
  // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, so column 2 and
  // row 1.
  const int column = static_cast<int>(style.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(style.alignment) / 3;     // 0 upper, 1 middle, 2 lower
  // With rect.h 100 and total 60, middle text starts 20 below rect.y and lower text 40 below. Text
  // taller than the rectangle is not clipped here.
  float y = row == 0 ? rect.y : row == 1 ? rect.y + (rect.h - total) * 0.5f : rect.y + rect.h - total;
  const int outline = OutlinePixels(style);
  for (const auto& line : lines) {
    const Texture* glyphs = impl_->Line(style, 0, line);
    if (glyphs) {
      const float w = static_cast<float>(glyphs->width());
      const float x = std::round(column == 0   ? rect.x
                                 : column == 1 ? rect.x + (rect.w - w) * 0.5f
                                               : rect.x + rect.w - w);
      const float top = std::round(y);
      if (outline > 0) {
        if (const Texture* ring = impl_->Line(style, outline, line)) {
          // Drawn before the glyphs so that they cover its inside, and shifted up and left by the
          // outline because the outlined picture extends that far beyond the plain one.
          renderer.DrawRegion(*ring, {0, 0, ring->width(), ring->height()},
                              {x - outline, top - outline, static_cast<float>(ring->width()),
                               static_cast<float>(ring->height())},
                              style.outlineColor);
        }
      }
      renderer.DrawRegion(*glyphs, {0, 0, glyphs->width(), glyphs->height()},
                          {x, top, w, static_cast<float>(glyphs->height())}, style.color);
    }
    // Outside the check for glyphs, so that an empty line still takes its height.
    y += lineHeight;
  }
}

void TextRenderer::EndFrame(int frames) {
  ++impl_->frame;
  // With frames 120, a line last used at frame 10 stays through frame 130 and goes at 131, when
  // oldest is 11.
  const std::int64_t oldest = impl_->frame - frames;
  std::erase_if(impl_->lines, [&](const auto& entry) { return entry.second.lastUsed < oldest; });
}

std::size_t TextRenderer::cachedLines() const {
  return impl_->lines.size();
}

}  // namespace orv
