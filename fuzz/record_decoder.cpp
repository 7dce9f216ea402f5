// Any text as a map record, and any record's layer strings through the cell decoder: nothing may crash, read
// past a buffer or leave a cell outside its layer.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/GRIVMapCodec.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (orv::Log::SetConsoleLevel(orv::Log::Level::Error), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  orv::GRIVClassicProperties record;
  const bool parsed = record.ReadJson(text);
  if (parsed) {
    // What was read writes and reads back the same.
    orv::GRIVClassicProperties again;
    if (!again.ReadJson(record.ToJson()) || again.ToJson() != record.ToJson()) std::abort();
  }
  for (const char* layer : {"Snow", "Brick", "Brick + Eagle", "Water", "Steel", "Forest"}) {
    const auto bounds = orv::GRIVMapCodec::BoundsOfLayer(layer);
    const std::string cells = parsed ? orv::GRIVMapCodec::_LoadProperties(record, layer) : std::string(text);
    orv::GRIVMapCodec::DecodeCells(bounds, cells, [&](int x, int y, orv::TILE_DATA id) {
      const int value = static_cast<int>(id);
      if (x < bounds.xMin || x > bounds.xMax || y < bounds.yMin || y > bounds.yMax || value < 0 ||
          value > 9) {
        std::abort();
      }
    });
  }
  return 0;
}
