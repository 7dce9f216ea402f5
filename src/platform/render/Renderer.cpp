#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Window.h"
#include "platform/render/WindowImpl.h"

namespace orv {

namespace {

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_FRect ToSdl(const ScreenRect& r) {
  return {r.x, r.y, r.w, r.h};
}

// A texture's copy in the renderer, kept while the texture lives.
struct Upload {
  std::weak_ptr<const Texture> alive;
  SDL_Texture* sdl = nullptr;
  std::unordered_map<std::uint64_t, std::uint8_t> alpha;                // AlphaKind by rectangle
  std::unordered_map<std::uint64_t, std::optional<SDL_Color>> uniform;  // the one colour of a rectangle
};

// How a rectangle of a texture blends. Where every pixel is opaque or clear, blending on any path (scaled or
// not) gives the same result, so the pixels may be scaled once and blended unscaled afterwards.
enum AlphaKind : std::uint8_t { kOpaque, kOpaqueOrClear, kPartial };

std::uint64_t KeyOf(const PixelRect& r) {
  const auto part = [](int v, int shift) { return std::uint64_t{static_cast<std::uint16_t>(v)} << shift; };
  return part(r.x, 0) | part(r.y, 16) | part(r.w, 32) | part(r.h, 48);
}

AlphaKind AlphaOf(const RgbaImage& pixels, const PixelRect& r) {
  if (r.x < 0 || r.y < 0 || r.x + r.w > pixels.width || r.y + r.h > pixels.height) return kPartial;
  bool clear = false;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      const std::uint8_t a = pixels.At(x, y)[3];
      if (a == 0) {
        clear = true;
      } else if (a != 255) {
        return kPartial;
      }
    }
  }
  return clear ? kOpaqueOrClear : kOpaque;
}

// How a kept picture is shown. One whose pixels are all opaque is copied; one of opaque and clear pixels
// only (a tile layer with empty cells) has its opaque rectangles copied and its clear ones skipped, which
// gives the pixels blending it would; any other is blended.
struct PictureLook {
  bool opaque = false;
  bool byParts = false;
  std::vector<SDL_Rect> parts;  // the opaque pixels, when byParts
  // The picture in the output's own format, for copying, when that has no alpha (a window): copying between
  // pixels of one format costs a third of converting them.
  std::shared_ptr<SDL_Texture> forCopies;
};

// A copy costs about as much as blending this many pixels, so a picture is shown by parts only when each
// part saves at least that much.
constexpr int kPixelsPerPart = 1024;

// The rectangles that cover exactly the opaque pixels of a picture (ARGB), rows of equal runs merged; none
// when a pixel is partly transparent or the rectangles would cost more than blending.
std::optional<std::vector<SDL_Rect>> OpaqueParts(const std::vector<Uint32>& pixels, int w, int h) {
  struct Run {
    int x0, x1, y0;
  };
  const std::size_t most = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) / kPixelsPerPart;
  std::vector<SDL_Rect> parts;
  std::vector<Run> open;
  std::vector<Run> next;
  const auto close = [&](const Run& run, int y) {
    parts.push_back({run.x0, run.y0, run.x1 - run.x0, y - run.y0});
  };
  for (int y = 0; y < h; ++y) {
    const Uint32* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    next.clear();
    std::size_t i = 0;  // open runs are in order of x, as the runs of each row are found
    for (int x = 0; x < w;) {
      const Uint32 alpha = row[x] >> 24;
      if (alpha != 0 && alpha != 0xFF) return std::nullopt;
      if (alpha == 0) {
        ++x;
        continue;
      }
      const int x0 = x;
      while (x < w && (row[x] >> 24) == 0xFF) ++x;
      while (i < open.size() && open[i].x0 < x0) close(open[i++], y);
      if (i < open.size() && open[i].x0 == x0 && open[i].x1 == x) {
        next.push_back(open[i++]);
      } else {
        next.push_back({x0, x, y});
      }
    }
    while (i < open.size()) close(open[i++], y);
    if (parts.size() > most) return std::nullopt;
    std::swap(open, next);
  }
  for (const Run& run : open) close(run, h);
  if (parts.size() > most) return std::nullopt;
  return parts;
}

// The colour of every pixel of the rectangle, when they are all the same.
std::optional<SDL_Color> UniformColourOf(const RgbaImage& pixels, const PixelRect& r) {
  if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > pixels.width || r.y + r.h > pixels.height)
    return std::nullopt;
  const std::uint8_t* first = pixels.At(r.x, r.y);
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (!std::equal(first, first + 4, pixels.At(x, y))) return std::nullopt;
    }
  }
  return SDL_Color{first[0], first[1], first[2], first[3]};
}

// A cached picture's texture, kept while its owner's handle lives.
struct KeptPicture {
  std::weak_ptr<CachedPicture> alive;
  SDL_Texture* sdl = nullptr;
  int width = 0;
  int height = 0;
  PictureLook look;
};

// A sprite of opaque or clear pixels that a software renderer draws scaled in the same place frame after
// frame (a backdrop, buttons), kept scaled: drawing it unscaled costs less than scaling it again.
struct Prescaled {
  std::uint64_t texture = 0;
  PixelRect source;
  SDL_FRect dest{};
  std::uint32_t tint = 0;
  int width = 0;  // the output's size
  int height = 0;
  SDL_Rect region{};  // of the output, that the kept picture covers
  SDL_Texture* sdl = nullptr;
  bool used = false;  // drawn this frame; the others are let go at its end
  PictureLook look;

  bool Same(const Prescaled& o) const {
    return texture == o.texture && source == o.source && dest.x == o.dest.x && dest.y == o.dest.y &&
           dest.w == o.dest.w && dest.h == o.dest.h && tint == o.tint && width == o.width &&
           height == o.height;
  }
};

std::atomic<std::uint64_t> nextPictureId{1};

}  // namespace

std::shared_ptr<CachedPicture> CachedPicture::Create() {
  return std::make_shared<CachedPicture>(nextPictureId++);
}

ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
  const float x0 = std::max(x, o.x);
  const float y0 = std::max(y, o.y);
  const float x1 = std::min(x + w, o.x + o.w);
  const float y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Renderer::Impl {
  std::shared_ptr<Window> windowOwner;  // destroyed last, after the renderer made for it
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // the off-screen picture, when there is no window
  SDL_Window* window = nullptr;
  int width = 0;
  int height = 0;
  std::size_t draws = 0;
  std::vector<SDL_Rect> clips;
  std::unordered_map<std::uint64_t, Upload> uploads;
  std::unordered_map<std::uint64_t, KeptPicture> pictures;
  std::vector<Prescaled> prescaled;
  // Scaled draws seen this frame and the last one without a kept picture: one is made for a draw seen twice,
  // so that a sprite whose size changes every frame (a pulse) makes none.
  std::vector<Prescaled> seen;
  std::vector<Prescaled> seenBefore;
  // The frame's clearing, left until something is drawn: not needed when the first draw copies opaque
  // pixels over all of the output (a backdrop).
  std::optional<SDL_Color> clearDue;
  bool software = false;
  bool intoPicture = false;
  bool drawsNowhere = false;  // into a picture that could not be made
  Uint32 outputFormat = SDL_PIXELFORMAT_ARGB8888;
  std::uint64_t pictureId = 0;  // the picture being drawn into

  ~Impl() {
    for (auto& [id, upload] : uploads) SDL_DestroyTexture(upload.sdl);
    for (auto& [id, picture] : pictures) SDL_DestroyTexture(picture.sdl);
    for (Prescaled& kept : prescaled) SDL_DestroyTexture(kept.sdl);
    // The looks' textures go before the renderer that made them.
    pictures.clear();
    prescaled.clear();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  Upload* Uploaded(const Texture& texture) {
    auto it = uploads.find(texture.id());
    if (it != uploads.end()) return &it->second;
    const RgbaImage& px = texture.pixels();
    if (px.Empty() || !px.Consistent()) return nullptr;
    SDL_Texture* sdl =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, px.width, px.height);
    if (!sdl) {
      Log::Warn() << "renderer: cannot make a texture: " << SDL_GetError();
      return nullptr;
    }
    SDL_UpdateTexture(sdl, nullptr, px.pixels.data(), px.width * 4);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeNearest);
    return &uploads.emplace(texture.id(), Upload{texture.weak_from_this(), sdl, {}, {}}).first->second;
  }

  // Sets the tint and the blend mode for a draw and returns how its pixels blend (kPartial for turned or
  // faded draws). Opaque pixels drawn unturned come out the same copied as blended, and copying costs less.
  AlphaKind Prepare(Upload& upload, const Texture& texture, const PixelRect& source, Color tint,
                    bool turned) {
    SDL_Texture* sdl = upload.sdl;
    SDL_SetTextureColorMod(sdl, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(sdl, ToByte(tint.a));
    AlphaKind kind = kPartial;
    if (!intoPicture && !turned && tint.a >= 1) {
      auto [it, added] = upload.alpha.try_emplace(KeyOf(source), kPartial);
      if (added) it->second = AlphaOf(texture.pixels(), source);
      kind = static_cast<AlphaKind>(it->second);
    }
    SDL_SetTextureBlendMode(sdl, intoPicture || kind == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return kind;
  }

  // Blends a scaled draw of a partly clear rectangle of one colour (a panel's middle) as a filled
  // rectangle, which costs a fraction of scaling it. In software the two give the same pixels: a scaled
  // blit and a blended fill tint, mix and round a colour the same way, and both cover the pixels between
  // the destination's corners cut down to whole pixels. Unscaled ones blend another way, so they stay.
  bool FillUniform(Upload& upload, const Texture& texture, const PixelRect& source, const SDL_FRect& dest,
                   Color tint) {
    const int x = static_cast<int>(dest.x);
    const int y = static_cast<int>(dest.y);
    const int w = static_cast<int>(dest.w);
    const int h = static_cast<int>(dest.h);
    if (!software || intoPicture || w < 1 || h < 1 || (w == source.w && h == source.h)) return false;
    // One that crosses the output's edges is scaled aside and blended unscaled; one that a clip cuts is
    // scaled from a part of its source cut to whole pixels, which may cover other pixels.
    const auto within = [&](const SDL_Rect& r) {
      return x >= r.x && y >= r.y && x + w <= r.x + r.w && y + h <= r.y + r.h;
    };
    if (!within({0, 0, width, height}) || (!clips.empty() && !within(clips.back()))) return false;
    auto [it, added] = upload.uniform.try_emplace(KeyOf(source));
    if (added) it->second = UniformColourOf(texture.pixels(), source);
    if (!it->second) return false;
    // As the blit tints: each channel times its tint byte, divided by 255 and cut down.
    const auto tinted = [](Uint8 channel, float by) {
      return static_cast<Uint8>(channel * ToByte(by) / 255);
    };
    const SDL_Color& c = *it->second;
    ClearIfDue();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, tinted(c.r, tint.r), tinted(c.g, tint.g), tinted(c.b, tint.b),
                           tinted(c.a, tint.a));
    SDL_RenderFillRectF(renderer, &dest);
    return true;
  }

  // How the picture being drawn into is to be shown (read once, when it is made).
  PictureLook LookOfTarget(SDL_Texture* target, int w, int h) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
      return {};
    PictureLook look;
    look.opaque = std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p >> 24) == 0xFF; });
    if (!look.opaque) {
      if (auto parts = OpaqueParts(pixels, w, h)) {
        look.byParts = true;
        look.parts = std::move(*parts);
      }
    }
    if ((look.opaque || look.byParts) && outputFormat != SDL_PIXELFORMAT_ARGB8888)
      look.forCopies = InOutputFormat(target, w, h);
    return look;
  }

  // A copy of a picture in the output's format (its pixels' colours; alpha is dropped). Leaves the copy as
  // the render target.
  std::shared_ptr<SDL_Texture> InOutputFormat(SDL_Texture* picture, int w, int h) {
    SDL_Texture* copy = SDL_CreateTexture(renderer, outputFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_SetRenderTarget(renderer, copy);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    return std::shared_ptr<SDL_Texture>(copy, SDL_DestroyTexture);
  }

  void ClearIfDue() {
    if (!clearDue) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clearDue->r, clearDue->g, clearDue->b, clearDue->a);
    SDL_RenderClear(renderer);
    clearDue.reset();
  }

  // Shows a kept picture unscaled with its top-left corner at (x, y), as its look allows.
  void Show(SDL_Texture* picture, const PictureLook& look, int x, int y, int w, int h, Color tint) {
    const bool faded = tint.a < 1;
    SDL_Texture* sdl = !faded && look.forCopies ? look.forCopies.get() : picture;
    SDL_SetTextureColorMod(sdl, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(sdl, ToByte(tint.a));
    const bool coversOutput = x <= 0 && y <= 0 && x + w >= width && y + h >= height && clips.empty();
    if (look.opaque && !faded && coversOutput) {
      clearDue.reset();
    } else {
      ClearIfDue();
    }
    if (look.byParts && !faded) {
      SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_NONE);
      for (const SDL_Rect& part : look.parts) {
        const SDL_Rect dest{x + part.x, y + part.y, part.w, part.h};
        SDL_RenderCopy(renderer, sdl, &part, &dest);
      }
      return;
    }
    SDL_SetTextureBlendMode(sdl, look.opaque && !faded ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect dest{x, y, w, h};
    SDL_RenderCopy(renderer, sdl, nullptr, &dest);
  }

  static bool Large(const SDL_FRect& dest, const PixelRect& source, int width, int height) {
    const float w = std::min(dest.x + dest.w, static_cast<float>(width)) - std::max(dest.x, 0.0f);
    const float h = std::min(dest.y + dest.h, static_cast<float>(height)) - std::max(dest.y, 0.0f);
    const bool scaled = dest.w != static_cast<float>(source.w) || dest.h != static_cast<float>(source.h);
    return scaled && w > 0 && h > 0 && w * h * 4 >= static_cast<float>(width) * static_cast<float>(height);
  }

  // Where a scaled sprite's kept picture goes: the whole output for a large opaque sprite (drawn in it at
  // the same place, it is clipped as the output clips it), else a rectangle around a sprite that lies wholly
  // inside the output (drawn in it shifted by whole pixels, so that the renderer's truncation of its corner
  // gives the same pixels). None for other draws.
  std::optional<SDL_Rect> RegionFor(const SDL_FRect& dest, const PixelRect& source, AlphaKind kind) const {
    if (kind == kOpaque && Large(dest, source, width, height)) return SDL_Rect{0, 0, width, height};
    if (dest.x < 1 || dest.y < 1 || dest.x + dest.w > static_cast<float>(width - 1) ||
        dest.y + dest.h > static_cast<float>(height - 1)) {
      return std::nullopt;
    }
    const int left = static_cast<int>(dest.x) - 1;
    const int top = static_cast<int>(dest.y) - 1;
    return SDL_Rect{left, top, static_cast<int>(dest.w) + 2, static_cast<int>(dest.h) + 2};
  }

  // Draws a sprite of opaque or clear pixels (already prepared) drawn scaled from its kept scaled picture,
  // making that the second frame in a row it is drawn so. The picture is shown unscaled as its look allows
  // (its clear pixels keep the output as it was). No clips may be set (a
  // clip shifts where the scaled pixels are sampled).
  bool DrawPrescaled(const Upload& upload, const Texture& texture, const PixelRect& source,
                     const SDL_FRect& dest, Color tint, AlphaKind kind) {
    const bool scaled = dest.w != static_cast<float>(source.w) || dest.h != static_cast<float>(source.h);
    if (!scaled || !software || !clips.empty()) return false;
    const std::optional<SDL_Rect> region = RegionFor(dest, source, kind);
    if (!region) return false;
    Prescaled wanted{texture.id(), source, dest, PackedTint(tint), width, height, *region,
                     nullptr,      false,  {}};
    const auto same = [&](const Prescaled& p) { return p.Same(wanted); };
    auto kept = std::find_if(prescaled.begin(), prescaled.end(), same);
    if (kept == prescaled.end()) {
      if (std::none_of(seenBefore.begin(), seenBefore.end(), same)) {
        seen.push_back(wanted);
        return false;
      }
      if (!MakePrescaled(upload, wanted)) return false;
      prescaled.push_back(wanted);
      kept = prescaled.end() - 1;
    }
    kept->used = true;
    const SDL_Rect& at = kept->region;
    Show(kept->sdl, kept->look, at.x, at.y, at.w, at.h, Color::White());
    return true;
  }

  bool MakePrescaled(const Upload& upload, Prescaled& kept) {
    const SDL_Rect& region = kept.region;
    kept.sdl =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, region.w, region.h);
    if (!kept.sdl) return false;
    SDL_SetRenderTarget(renderer, kept.sdl);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    const SDL_Rect src{kept.source.x, kept.source.y, kept.source.w, kept.source.h};
    const SDL_FRect at{kept.dest.x - static_cast<float>(region.x), kept.dest.y - static_cast<float>(region.y),
                       kept.dest.w, kept.dest.h};
    SDL_RenderCopyF(renderer, upload.sdl, &src, &at);
    kept.look = LookOfTarget(kept.sdl, region.w, region.h);
    SDL_SetRenderTarget(renderer, nullptr);
    ApplyClip();
    return true;
  }

  static std::uint32_t PackedTint(Color tint) {
    return (std::uint32_t{ToByte(tint.r)} << 16) | (std::uint32_t{ToByte(tint.g)} << 8) | ToByte(tint.b);
  }

  // The picture's texture at the size asked for, made anew when its size changes.
  SDL_Texture* PictureOfSize(const std::shared_ptr<CachedPicture>& picture, int width, int height) {
    KeptPicture& kept = pictures[picture->id()];
    kept.alive = picture;
    if (kept.sdl && kept.width == width && kept.height == height) return kept.sdl;
    if (kept.sdl) SDL_DestroyTexture(kept.sdl);
    kept.sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    kept.width = width;
    kept.height = height;
    if (!kept.sdl) {
      Log::Warn() << "renderer: cannot make a picture to draw into: " << SDL_GetError();
      pictures.erase(picture->id());
      return nullptr;
    }
    return kept.sdl;
  }

  void ApplyClip() {
    if (clips.empty()) {
      SDL_RenderSetClipRect(renderer, nullptr);
    } else {
      SDL_RenderSetClipRect(renderer, &clips.back());
    }
  }
};

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
  auto impl = std::make_unique<Impl>();
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
  if (!impl->surface) {
    Log::Error() << "renderer: cannot make an off-screen picture: " << SDL_GetError();
    return nullptr;
  }
  impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  if (!impl->renderer) {
    Log::Error() << "renderer: cannot draw off screen: " << SDL_GetError();
    return nullptr;
  }
  impl->width = impl->surface->w;
  impl->height = impl->surface->h;
  impl->software = true;
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(std::shared_ptr<Window> window, bool vsync) {
  auto impl = std::make_unique<Impl>();
  impl->window = window->impl().window;
  impl->windowOwner = std::move(window);
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | sync);
  if (!impl->renderer) {
    Log::Warn() << "renderer: no accelerated renderer (" << SDL_GetError() << "), drawing in software";
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE | sync);
  }
  if (!impl->renderer) {
    Log::Error() << "renderer: cannot draw into the window: " << SDL_GetError();
    return nullptr;
  }
  SDL_GetRendererOutputSize(impl->renderer, &impl->width, &impl->height);
  impl->outputFormat = SDL_GetWindowPixelFormat(impl->window);
  SDL_RendererInfo info;
  impl->software =
      SDL_GetRendererInfo(impl->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

int Renderer::width() const {
  return impl_->width;
}
int Renderer::height() const {
  return impl_->height;
}
bool Renderer::offscreen() const {
  return impl_->surface != nullptr;
}
std::size_t Renderer::drawCount() const {
  return impl_->draws;
}

void Renderer::ResizeOffscreen(int width, int height) {
  if (!impl_->surface || (width == impl_->width && height == impl_->height)) return;
  auto resized = CreateOffscreen(width, height);
  if (!resized) return;
  std::swap(impl_, resized->impl_);
}

void Renderer::BeginFrame(Color clear) {
  if (impl_->window) SDL_GetRendererOutputSize(impl_->renderer, &impl_->width, &impl_->height);
  impl_->draws = 0;
  impl_->clips.clear();
  impl_->ApplyClip();
  impl_->clearDue = SDL_Color{ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)};
}

void Renderer::Draw(const Sprite& sprite, const SpriteDraw& how) {
  if (!sprite.texture || how.tint.a <= 0 || impl_->drawsNowhere) return;
  Upload* upload = impl_->Uploaded(*sprite.texture);
  if (!upload) return;
  SDL_Texture* sdl = upload->sdl;
  const int flip = (how.flipX ? SDL_FLIP_HORIZONTAL : 0) | (how.flipY ? SDL_FLIP_VERTICAL : 0);
  const bool turned = how.angle != 0 || flip != 0;
  const AlphaKind kind = impl_->Prepare(*upload, *sprite.texture, sprite.rect, how.tint, turned);
  const SDL_Rect source{sprite.rect.x, sprite.rect.y, sprite.rect.w, sprite.rect.h};
  const SDL_FRect dest = ToSdl(how.dest);
  const SDL_FPoint center{how.center.x, how.center.y};
  if (kind != kPartial && impl_->DrawPrescaled(*upload, *sprite.texture, sprite.rect, dest, how.tint, kind)) {
    ++impl_->draws;
    return;
  }
  if (!turned && impl_->FillUniform(*upload, *sprite.texture, sprite.rect, dest, how.tint)) {
    ++impl_->draws;
    return;
  }
  impl_->ClearIfDue();
  if (!turned) {
    SDL_RenderCopyF(impl_->renderer, sdl, &source, &dest);
  } else {
    SDL_RenderCopyExF(impl_->renderer, sdl, &source, &dest, how.angle, &center,
                      static_cast<SDL_RendererFlip>(flip));
  }
  ++impl_->draws;
}

void Renderer::DrawRegion(const Texture& texture, PixelRect source, ScreenRect dest, Color tint) {
  if (tint.a <= 0 || source.w <= 0 || source.h <= 0 || impl_->drawsNowhere) return;
  Upload* upload = impl_->Uploaded(texture);
  if (!upload) return;
  const AlphaKind kind = impl_->Prepare(*upload, texture, source, tint, false);
  const SDL_FRect dst = ToSdl(dest);
  ++impl_->draws;
  if (kind != kPartial && impl_->DrawPrescaled(*upload, texture, source, dst, tint, kind)) return;
  if (impl_->FillUniform(*upload, texture, source, dst, tint)) return;
  impl_->ClearIfDue();
  const SDL_Rect src{source.x, source.y, source.w, source.h};
  SDL_RenderCopyF(impl_->renderer, upload->sdl, &src, &dst);
}

void Renderer::DrawSliced(const Sprite& sprite, ScreenRect dest, float borderScale, Color tint) {
  if (!sprite.texture) return;
  const PixelRect& r = sprite.rect;
  const SpriteBorder& b = sprite.border;
  // Borders shrink together when the rectangle is smaller than both of them.
  const float sx = std::min(1.0f, dest.w / std::max(1.0f, (b.left + b.right) * borderScale));
  const float sy = std::min(1.0f, dest.h / std::max(1.0f, (b.bottom + b.top) * borderScale));
  const float left = b.left * borderScale * sx;
  const float right = b.right * borderScale * sx;
  const float top = b.top * borderScale * sy;
  const float bottom = b.bottom * borderScale * sy;
  const int srcX[4] = {r.x, r.x + b.left, r.x + r.w - b.right, r.x + r.w};
  const int srcY[4] = {r.y, r.y + b.top, r.y + r.h - b.bottom, r.y + r.h};
  // The nine pieces meet on whole pixels: at fractional edges (a canvas scaled by 1.0667 on a 1024 × 768
  // screen) the renderer leaves a one-pixel gap between neighbours.
  const float dstX[4] = {std::round(dest.x), std::round(dest.x + left), std::round(dest.x + dest.w - right),
                         std::round(dest.x + dest.w)};
  const float dstY[4] = {std::round(dest.y), std::round(dest.y + top), std::round(dest.y + dest.h - bottom),
                         std::round(dest.y + dest.h)};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const PixelRect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      const ScreenRect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      if (dst.w > 0 && dst.h > 0) DrawRegion(*sprite.texture, src, dst, tint);
    }
  }
}

void Renderer::FillRect(ScreenRect rect, Color color) {
  if (color.a <= 0 || impl_->drawsNowhere) return;
  impl_->ClearIfDue();
  SDL_SetRenderDrawBlendMode(impl_->renderer, impl_->intoPicture ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(impl_->renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderFillRectF(impl_->renderer, &r);
  ++impl_->draws;
}

void Renderer::PushClip(ScreenRect rect) {
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
             static_cast<int>(std::ceil(rect.x + rect.w)) - static_cast<int>(std::floor(rect.x)),
             static_cast<int>(std::ceil(rect.y + rect.h)) - static_cast<int>(std::floor(rect.y))};
  if (!impl_->clips.empty()) {
    SDL_Rect inner;
    if (!SDL_IntersectRect(&r, &impl_->clips.back(), &inner)) inner = {0, 0, 0, 0};
    r = inner;
  }
  // SDL treats an empty clip as "no clip"; a one-pixel clip outside the picture hides everything instead.
  if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
  impl_->clips.push_back(r);
  impl_->ApplyClip();
}

void Renderer::PopClip() {
  if (!impl_->clips.empty()) impl_->clips.pop_back();
  impl_->ApplyClip();
}

void Renderer::BeginPicture(const std::shared_ptr<CachedPicture>& picture, int width, int height) {
  impl_->ClearIfDue();
  impl_->intoPicture = true;
  SDL_Texture* sdl = impl_->PictureOfSize(picture, std::max(width, 1), std::max(height, 1));
  impl_->pictureId = picture->id();
  // Without a texture the draws go nowhere (the picture stays unknown, so it is asked for again).
  impl_->drawsNowhere = !sdl;
  if (!sdl) return;
  SDL_SetRenderTarget(impl_->renderer, sdl);
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 0);
  SDL_RenderClear(impl_->renderer);
}

void Renderer::EndPicture() {
  impl_->intoPicture = false;
  if (impl_->drawsNowhere) {
    impl_->drawsNowhere = false;
    return;
  }
  KeptPicture& kept = impl_->pictures[impl_->pictureId];
  // Only software blending is cheaper for it; reading a picture back from a graphics card stalls it.
  kept.look = impl_->software ? impl_->LookOfTarget(kept.sdl, kept.width, kept.height) : PictureLook{};
  SDL_SetRenderTarget(impl_->renderer, nullptr);
  impl_->ApplyClip();
}

bool Renderer::DrawPicture(const CachedPicture& picture, int x, int y, Color tint) {
  const auto it = impl_->pictures.find(picture.id());
  if (it == impl_->pictures.end() || it->second.alive.expired()) return false;
  if (tint.a <= 0) return true;
  const KeptPicture& kept = it->second;
  impl_->Show(kept.sdl, kept.look, x, y, kept.width, kept.height, tint);
  ++impl_->draws;
  return true;
}

void Renderer::EndFrame() {
  impl_->ClearIfDue();
  if (impl_->window) SDL_RenderPresent(impl_->renderer);
  std::erase_if(impl_->uploads, [](auto& entry) {
    if (!entry.second.alive.expired()) return false;
    SDL_DestroyTexture(entry.second.sdl);
    return true;
  });
  std::erase_if(impl_->pictures, [](auto& entry) {
    if (!entry.second.alive.expired()) return false;
    SDL_DestroyTexture(entry.second.sdl);
    return true;
  });
  std::erase_if(impl_->prescaled, [](Prescaled& kept) {
    if (std::exchange(kept.used, false)) return false;
    SDL_DestroyTexture(kept.sdl);
    return true;
  });
  impl_->seenBefore = std::move(impl_->seen);
  impl_->seen.clear();
}

RgbaImage Renderer::ReadPixels() const {
  impl_->ClearIfDue();
  RgbaImage picture(impl_->width, impl_->height);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                           impl_->width * 4) != 0) {
    Log::Warn() << "renderer: cannot read the picture: " << SDL_GetError();
  }
  return picture;
}

}  // namespace orv
