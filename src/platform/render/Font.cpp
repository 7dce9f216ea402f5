/*
 * Loads TrueType fonts into shared, read-only objects and keeps the regular and bold defaults.
 * FromFile reads the bytes and FromBytes accepts them only if SDL_ttf can open them. The defaults
 * sit behind one mutex, filled by SetDefaults or, on first need, from the system's folder.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include <atomic>
#include <fstream>
#include <mutex>

#include "platform/core/Log.h"

namespace orv {

namespace {

// Atomic, so fonts made on different threads still get distinct ids.
std::atomic<std::uint64_t> nextFontId{1};

constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";

struct Defaults {
  std::mutex lock;
  FontPtr regular;
  FontPtr bold;
  bool triedSystem = false;
};

Defaults& defaults() {
  static Defaults d;
  return d;
}

FontPtr DefaultOf(bool bold) {
  Defaults& d = defaults();
  std::lock_guard guard(d.lock);
  // The system folder is tried once and fills only the empty slots, so a missing font is not
  // searched for and logged at every call.
  if (!d.triedSystem && (!d.regular || !d.bold)) {
    d.triedSystem = true;
    if (!d.regular) d.regular = Font::FromFile(std::string(kSystemFontFolder) + "DejaVuSans.ttf");
    if (!d.bold) d.bold = Font::FromFile(std::string(kSystemFontFolder) + "DejaVuSans-Bold.ttf");
  }
  // Without a bold font the regular one stands in; the result is null when that is missing too.
  return bold && d.bold ? d.bold : d.regular;
}

}  // namespace

Font::Font(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)), id_(nextFontId++) {}

FontPtr Font::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Error() << "font: cannot start the font engine: " << TTF_GetError();
    return nullptr;
  }
  // Opening it once proves the bytes are a font.
  TTF_Font* probe =
      bytes.empty() ? nullptr
                    : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, 12);
  if (!probe) {
    Log::Warn() << "font " << name << ": not a TrueType font";
    return nullptr;
  }
  // The probe reads straight from the buffer, so it is closed before the bytes are handed on.
  TTF_CloseFont(probe);
  return std::make_shared<Font>(std::move(name), std::move(bytes));
}

FontPtr Font::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warn() << "font: cannot open " << file.string();
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(file.filename().string(), std::move(bytes));
}

FontPtr Font::Default() {
  return DefaultOf(false);
}
FontPtr Font::DefaultBold() {
  return DefaultOf(true);
}

void Font::SetDefaults(FontPtr regular, FontPtr bold) {
  Defaults& d = defaults();
  std::lock_guard guard(d.lock);
  d.regular = std::move(regular);
  d.bold = std::move(bold);
}

}  // namespace orv
