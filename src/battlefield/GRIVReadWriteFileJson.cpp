/*
 * Creates and reads the small text files that hold map records, leaving the disk work to Files.
 * Writing appends one line break, so the text read back ends with a character that the data passed
 * in did not have.
 */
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
  // A missing file returns before any of the warnings below, so callers get the same empty text as
  // for a refused file.
  if (!Files::Exists(path)) return {};
  // A map file is a file of its folder: a link that leads elsewhere is not followed.
  if (!Files::StaysInside(path.has_parent_path() ? path.parent_path() : ".", path)) {
    Log::Warn() << "map file " << path.string() << " is a link that leads outside its folder: not read";
    return {};
  }
  FileRefusal refusal;
  auto text = Files::ReadAllText(path, kMaxFileBytes, refusal);
  if (!text)
    Log::Warn() << "map file " << path.string() << " " << Files::Describe(refusal, kMaxFileBytes)
                << ": not read";
  return text ? *std::move(text) : std::string();
}

}  // namespace orv
