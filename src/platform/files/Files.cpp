/*
 * Reads, writes and lists whole files for the rest of the program. The read variants end in the
 * limited ReadAllBytes(), which opens first and then checks the open file. Both ways of writing go
 * through WriteTemporary(): the data is complete and flushed under a temporary name before
 * rename() or link() gives it the real one. The functions keep no state between calls except the
 * counter for temporary names.
 */
#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>

namespace orv {

namespace {

namespace fs = std::filesystem;

// Must run straight after the failing call: a later one, such as the unlink() of a temporary file,
// may change errno.
std::error_code LastError() {
  return {errno, std::generic_category()};
}

// A file descriptor closed on scope exit.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  // Gives the result of close(), which the destructor has to drop, so that a writer can report a
  // late error. A second call does nothing and returns true.
  bool Close() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

// A name beside the target that no other writer of this process or another one uses at the same time.
fs::path TemporaryBeside(const fs::path& path) {
  // The process id keeps two processes apart, the counter two writes within one: "a.txt" may
  // become "a.txt.tmp-4711-1", then "a.txt.tmp-4711-2". The name stays in the target's folder
  // because rename() and link() do not work across file systems.
  static std::atomic<unsigned> counter{0};
  auto name =
      path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  return path.parent_path() / name;
}

// Writes the data to a fresh temporary file beside `path`, flushed to disk. Returns its name, or empty on
// failure.
fs::path WriteTemporary(const fs::path& path, std::span<const std::uint8_t> data, std::error_code& error) {
  const fs::path temporary = TemporaryBeside(path);
  // O_EXCL makes a leftover file or link of the same name an error instead of writing into it.
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    error = LastError();
    return {};
  }
  std::size_t written = 0;
  // write() may take fewer bytes than offered, so each round goes on from what is already written.
  while (written < data.size()) {
    const ssize_t n = ::write(fd.get(), data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = LastError();
      ::unlink(temporary.c_str());
      return {};
    }
    written += static_cast<std::size_t>(n);
  }
  // The flush comes before the caller's rename() or link(); otherwise a crash could leave the real
  // name on data that never reached the disk.
  if (::fsync(fd.get()) != 0 || !fd.Close()) {
    error = LastError();
    ::unlink(temporary.c_str());
    return {};
  }
  return temporary;
}

// Only a view: the text must outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<Bytes> Files::ReadAllBytes(const fs::path& path) {
  FileRefusal refusal;
  return ReadAllBytes(path, kNoLimit, refusal);
}

std::optional<std::string> Files::ReadAllText(const fs::path& path) {
  FileRefusal refusal;
  return ReadAllText(path, kNoLimit, refusal);
}

std::optional<Bytes> Files::ReadAllBytes(const fs::path& path, std::uint64_t maxBytes, FileRefusal& refusal) {
  // Opening without blocking: a FIFO would otherwise wait for a writer that never comes.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) {
    // ENOTDIR means that a parent in the path is itself a file, so nothing can exist under the
    // name.
    refusal = errno == ENOENT || errno == ENOTDIR ? FileRefusal::Missing : FileRefusal::Unreadable;
    return std::nullopt;
  }
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file checked is the file read even if the
  // name is replaced in between.
  if (::fstat(fd.get(), &info) != 0) {
    refusal = FileRefusal::Unreadable;
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    refusal = FileRefusal::NotRegularFile;
    return std::nullopt;
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    refusal = FileRefusal::TooLarge;
    return std::nullopt;
  }
  Bytes data;
  // The size is only a first guess; the loop reads until read() returns 0, whatever fstat() said.
  data.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      refusal = FileRefusal::Unreadable;
      return std::nullopt;
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
      refusal = FileRefusal::TooLarge;
      return std::nullopt;
    }
    data.insert(data.end(), buffer, buffer + n);
  }
  refusal = FileRefusal::None;
  return data;
}

std::optional<std::string> Files::ReadAllText(const fs::path& path, std::uint64_t maxBytes,
                                              FileRefusal& refusal) {
  auto bytes = ReadAllBytes(path, maxBytes, refusal);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

FileRefusal Files::CheckRegularFile(const fs::path& path) {
  std::error_code error;
  const auto type = fs::status(path, error).type();
  // Tested before `error`, because a missing file may set that as well.
  if (type == fs::file_type::not_found) return FileRefusal::Missing;
  if (error) return FileRefusal::Unreadable;
  return type == fs::file_type::regular ? FileRefusal::None : FileRefusal::NotRegularFile;
}

std::string Files::Describe(FileRefusal refusal, std::uint64_t maxBytes) {
  switch (refusal) {
    case FileRefusal::None:
      return "can be read";
    case FileRefusal::Missing:
      return "does not exist";
    case FileRefusal::NotRegularFile:
      return "is not a regular file";
    case FileRefusal::TooLarge:
      return maxBytes == kNoLimit ? "is too large" : "is larger than " + std::to_string(maxBytes) + " bytes";
    case FileRefusal::Unreadable:
      break;
  }
  return "cannot be read";
}

bool Files::StaysInside(const fs::path& folder, const fs::path& path) {
  std::error_code error;
  const fs::path root = fs::weakly_canonical(folder, error);
  if (error) return false;
  // A link to a missing file is followed by hand: resolving would keep its name, and a write through it
  // would make the file wherever it leads.
  fs::path current = path;
  // Each round follows one link whose target is missing. The limit of 40 ends a cycle of links,
  // which would otherwise go round for ever.
  for (int hop = 0; hop < 40 && fs::is_symlink(current, error) && !fs::exists(current, error); ++hop) {
    const fs::path target = fs::read_symlink(current, error);
    if (error) return false;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  // Resolves the part of the path that exists and tidies the rest by name, so a file not yet made
  // can be judged too.
  const fs::path resolved = fs::weakly_canonical(current, error);
  if (error) return false;
  // Compared element by element, so "/data2" is not inside "/data".
  auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  // The folder itself counts as inside. A root with a trailing slash ends in an empty element:
  // "/data/" against "/data/a" stops there, and that still counts as a full match.
  return rootEnd == root.end() || (std::next(rootEnd) == root.end() && rootEnd->empty());
}

bool Files::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> data, std::error_code& error) {
  error.clear();
  const fs::path temporary = WriteTemporary(path, data, error);
  if (temporary.empty()) return false;
  // Replaces the target in one step. If `path` is a symbolic link, the link itself is replaced,
  // not the file it leads to.
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = LastError();
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

bool Files::WriteAllText(const fs::path& path, std::string_view text, std::error_code& error) {
  return WriteAllBytes(path, AsBytes(text), error);
}

bool Files::CreateNew(const fs::path& path, std::span<const std::uint8_t> data, std::error_code& error) {
  error.clear();
  // Only spares the work of writing; if another writer takes the name after this test, link()
  // below settles it.
  if (Exists(path)) return false;
  const fs::path temporary = WriteTemporary(path, data, error);
  if (temporary.empty()) return false;
  // link() fails when the name is taken, so the file appears whole and an existing one is never replaced.
  const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
  // EEXIST leaves `error` clear, which tells the caller that the name was taken. The temporary
  // name goes in either case; after a successful link() the data lives on under `path`.
  if (!linked && errno != EEXIST) error = LastError();
  ::unlink(temporary.c_str());
  return linked;
}

bool Files::Exists(const fs::path& path) {
  std::error_code error;
  // Does not follow links, so a link to a missing file counts as existing, in line with link(),
  // which fails on such a name too.
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

bool Files::Delete(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  return !Exists(path);
}

std::vector<fs::path> Files::List(const fs::path& folder, std::string_view pattern) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    // A separate error code, so an entry whose type cannot be read is skipped without ending the
    // listing.
    if (it->is_regular_file(typeError) && MatchesPattern(it->path().filename().string(), pattern)) {
      found.push_back(it->path());
    }
  }
  // The directory gives its entries in no fixed order.
  std::sort(found.begin(), found.end());
  return found;
}

bool Files::MatchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy match with backtracking to the last '*': linear in practice, no recursion.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // Lets the last '*' take one more character and tries again from there. With "abab" and
      // "*ab", the pattern is used up after the first "ab"; the star then takes "a", then "ab",
      // and the second "ab" matches at the end.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up here, so whatever is left of the pattern had to be stars.
  return p == pattern.size();
}

}  // namespace orv
