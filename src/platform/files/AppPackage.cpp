#include "platform/files/AppPackage.h"

#include "platform/files/AppFolders.h"

namespace orv {

std::optional<Bytes> AppPackage::ReadAsset(std::string_view name) {
  // A plain name only: nothing outside the package folder can be named.
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..")
    return std::nullopt;
  return Files::ReadAllBytes(Folder() / name);
}

void AppPackage::SetFolderOverride(std::filesystem::path folder) {
  folderOverride_ = std::move(folder);
}

std::filesystem::path AppPackage::Folder() {
  return folderOverride_.empty() ? AppFolders::StreamingAssets() : folderOverride_;
}

}  // namespace orv
