#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>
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
};

// A cached picture's texture, kept while its owner's handle lives.
struct KeptPicture {
  std::weak_ptr<CachedPicture> alive;
  SDL_Texture* sdl = nullptr;
  int width = 0;
  int height = 0;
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
  bool intoPicture = false;
  bool drawsNowhere = false;  // into a picture that could not be made

  ~Impl() {
    for (auto& [id, upload] : uploads) SDL_DestroyTexture(upload.sdl);
    for (auto& [id, picture] : pictures) SDL_DestroyTexture(picture.sdl);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  SDL_Texture* Uploaded(const Texture& texture) {
    auto it = uploads.find(texture.id());
    if (it != uploads.end()) return it->second.sdl;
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
    uploads.emplace(texture.id(), Upload{texture.weak_from_this(), sdl});
    return sdl;
  }

  void ApplyTint(SDL_Texture* sdl, Color tint) {
    SDL_SetTextureColorMod(sdl, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(sdl, ToByte(tint.a));
    SDL_SetTextureBlendMode(sdl, intoPicture ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
    SDL_SetTextureBlendMode(kept.sdl, SDL_BLENDMODE_BLEND);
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
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(impl_->renderer);
}

void Renderer::Draw(const Sprite& sprite, const SpriteDraw& how) {
  if (!sprite.texture || how.tint.a <= 0 || impl_->drawsNowhere) return;
  SDL_Texture* sdl = impl_->Uploaded(*sprite.texture);
  if (!sdl) return;
  impl_->ApplyTint(sdl, how.tint);
  const SDL_Rect source{sprite.rect.x, sprite.rect.y, sprite.rect.w, sprite.rect.h};
  const SDL_FRect dest = ToSdl(how.dest);
  const SDL_FPoint center{how.center.x, how.center.y};
  const int flip = (how.flipX ? SDL_FLIP_HORIZONTAL : 0) | (how.flipY ? SDL_FLIP_VERTICAL : 0);
  if (how.angle == 0 && flip == 0) {
    SDL_RenderCopyF(impl_->renderer, sdl, &source, &dest);
  } else {
    SDL_RenderCopyExF(impl_->renderer, sdl, &source, &dest, how.angle, &center,
                      static_cast<SDL_RendererFlip>(flip));
  }
  ++impl_->draws;
}

void Renderer::DrawRegion(const Texture& texture, PixelRect source, ScreenRect dest, Color tint) {
  if (tint.a <= 0 || source.w <= 0 || source.h <= 0 || impl_->drawsNowhere) return;
  SDL_Texture* sdl = impl_->Uploaded(texture);
  if (!sdl) return;
  impl_->ApplyTint(sdl, tint);
  const SDL_Rect src{source.x, source.y, source.w, source.h};
  const SDL_FRect dst = ToSdl(dest);
  SDL_RenderCopyF(impl_->renderer, sdl, &src, &dst);
  ++impl_->draws;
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
  impl_->intoPicture = true;
  SDL_Texture* sdl = impl_->PictureOfSize(picture, std::max(width, 1), std::max(height, 1));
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
  SDL_SetRenderTarget(impl_->renderer, nullptr);
  impl_->ApplyClip();
}

bool Renderer::DrawPicture(const CachedPicture& picture, int x, int y, Color tint) {
  const auto it = impl_->pictures.find(picture.id());
  if (it == impl_->pictures.end() || it->second.alive.expired()) return false;
  if (tint.a <= 0) return true;
  const KeptPicture& kept = it->second;
  SDL_SetTextureColorMod(kept.sdl, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(kept.sdl, ToByte(tint.a));
  const SDL_Rect dest{x, y, kept.width, kept.height};
  SDL_RenderCopy(impl_->renderer, kept.sdl, nullptr, &dest);
  ++impl_->draws;
  return true;
}

void Renderer::EndFrame() {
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
}

RgbaImage Renderer::ReadPixels() const {
  RgbaImage picture(impl_->width, impl_->height);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                           impl_->width * 4) != 0) {
    Log::Warn() << "renderer: cannot read the picture: " << SDL_GetError();
  }
  return picture;
}

}  // namespace orv
