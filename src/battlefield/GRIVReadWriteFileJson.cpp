#include "battlefield/GRIVReadWriteFileJson.h"

#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace orv {

bool GRIVReadWriteFileJson::WriteFileJson(const std::filesystem::path& path, std::string_view data,
                                          std::error_code& error) {
  std::string text(data);
  text += '\n';
  return Files::CreateNew(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

std::string GRIVReadWriteFileJson::ReadFileJson(const std::filesystem::path& path) {
  if (!Files::Exists(path)) return {};
  auto text = Files::ReadAllText(path);
  if (!text) Log::Warn() << "cannot read " << path.string();
  return text ? *std::move(text) : std::string();
}

}  // namespace orv
