#include "platform/files/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace orv {

namespace {

// The process id the holder wrote into the lock file, for the message; empty if none can be read.
std::string HolderOf(int fd) {
  char buffer[32] = {};
  const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
  if (n <= 0) return {};
  std::string text(buffer, static_cast<std::size_t>(n));
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

void WriteHolder(int fd) {
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The process id is only for the message of a second game; the lock holds without it.
  }
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::TryAcquire(const std::filesystem::path& folder,
                                                           std::string& why) {
  bool inUse = false;
  return TryAcquire(folder, why, inUse);
}

std::unique_ptr<DataFolderLock> DataFolderLock::TryAcquire(const std::filesystem::path& folder,
                                                           std::string& why, bool& inUse) {
  inUse = false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto file = folder / kFileName;
  // O_NOFOLLOW: a link under the lock's name is not the lock, and must not send the write elsewhere.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    // A folder the game cannot write to: an existing lock file can still be locked for reading, and
    // without one no game can save here, so there is nothing to keep apart.
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
  }
  if (fd < 0) {
    why = "The data folder " + folder.string() + " cannot be used: " + file.filename().string() + ": " +
          std::strerror(errno) + ".";
    return nullptr;
  }
  int locked;
  while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (locked != 0) {
    const int lockError = errno;
    const std::string holder = lockError == EWOULDBLOCK ? HolderOf(fd) : std::string();
    ::close(fd);
    inUse = lockError == EWOULDBLOCK;
    if (inUse) {
      why = "The data folder " + folder.string() + " is in use by another Orvello" +
            (holder.empty() ? std::string() : " (process " + holder + ")") +
            ". Quit it first, or pick another folder with --data-dir.";
    } else {
      why = "The data folder " + folder.string() + " cannot be locked: " + std::strerror(lockError) + ".";
    }
    return nullptr;
  }
  WriteHolder(fd);
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace orv
