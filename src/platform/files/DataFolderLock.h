#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace orv {

// One game per data folder: an advisory lock on a file in the folder, held while the object lives. The kernel
// drops it when the process ends, however it ends, so a killed game never blocks the next start. Two games
// on one folder would each keep their own copy of the profile, and the last one to save would win.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "orvello.lock";

  // The lock on `folder` (made if missing), or nullptr when another process holds it or the folder cannot
  // hold the lock file; `why` then says which, in a sentence for the player.
  static std::unique_ptr<DataFolderLock> TryAcquire(const std::filesystem::path& folder, std::string& why);
  // The same; `inUse` tells whether it was refused because another process holds the lock.
  static std::unique_ptr<DataFolderLock> TryAcquire(const std::filesystem::path& folder, std::string& why,
                                                    bool& inUse);

  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace orv
