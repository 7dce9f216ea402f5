/*
 * Turns a zip archive held in memory into a lookup table of fully inflated entries plus a checked
 * manifest. Open does all the work that can fail: it unpacks each entry within a size budget, then
 * parses the manifest, and hands over a pack only if everything succeeded, otherwise an error
 * text. The archive is closed when Open returns, so the later lookups touch only the pack's own
 * map. The spans and text views they return point into that map and are valid only while its
 * entries live.
 */
#include "platform/content/ContentPack.h"

#include <zip.h>

#include <memory>

#include "platform/codec/RecordJson.h"

namespace orv {

namespace {

// Upper bound, 4 MiB, on what is reserved from an entry's stated size; larger entries still load,
// growing as they are read.
constexpr zip_uint64_t kReserveLimit = 4u << 20;

struct ArchiveCloser {
  // Discarding closes the archive without writing any changes, and releases the source it took
  // over.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using ArchiveFile = std::unique_ptr<zip_file_t, FileCloser>;

std::string ErrorText(zip_error_t& error) {
  // The message belongs to the error object, so it is copied before zip_error_fini releases it.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

Archive OpenArchive(std::span<const std::uint8_t> bytes, std::string& error) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  // The 0 tells libzip not to free the buffer: the bytes are borrowed and must stay alive as long
  // as the archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
  if (!source) {
    error = ErrorText(zipError);
    return nullptr;
  }
  Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
  if (!archive) {
    // A successful open takes ownership of the source; a failed one leaves it with the caller, so
    // it is freed only here.
    zip_source_free(source);
    error = "not a readable zip archive (" + ErrorText(zipError) + ")";
    return nullptr;
  }
  zip_error_fini(&zipError);
  return archive;
}

// Inflates one entry completely; libzip compares the checksum when the end is reached.
bool ReadEntry(zip_t* archive, zip_uint64_t index, std::size_t budget, Bytes& out, std::string& error) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  // The stated size is only a hint: a hostile archive may claim any size, so a large claim is not reserved.
  if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
    // The minimum is taken in 64 bits before the cast. An entry stating 1 GiB reserves 4 MiB at
    // most, or the budget if that is smaller.
    out.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>({stat.size, budget, kReserveLimit})));
  }
  ArchiveFile file(zip_fopen_index(archive, index, 0));
  if (!file) {
    error = zip_strerror(archive);
    return false;
  }
  std::uint8_t buffer[1 << 15];
  for (;;) {
    const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
    if (n < 0) {
      error = zip_file_strerror(file.get());
      return false;
    }
    if (n == 0) return true;
    // `out` must arrive empty. Its size then never exceeds the budget, so the subtraction cannot
    // wrap, and the check runs before the chunk is appended.
    if (static_cast<std::size_t>(n) > budget - out.size()) {
      error = "larger than a pack may hold";
      return false;
    }
    out.insert(out.end(), buffer, buffer + n);
  }
}

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

ContentPack::OpenResult ContentPack::Open(std::span<const std::uint8_t> bytes) {
  OpenResult result;
  Archive archive = OpenArchive(bytes, result.error);
  if (!archive) return result;

  ContentPack pack;
  std::size_t total = 0;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
    if (!name) {
      result.error = std::string("unreadable entry name (") + zip_strerror(archive.get()) + ")";
      return result;
    }
    std::string entryName(name);
    if (entryName.empty() || entryName.back() == '/') continue;  // folders carry no data
    Bytes data;
    std::string error;
    // The total never passes kMaxPackBytes, because each entry is held to what remains. With 10
    // bytes left, an entry of 10 still loads and one of 11 is refused.
    const std::size_t budget = std::min(kMaxEntryBytes, kMaxPackBytes - total);
    if (!ReadEntry(archive.get(), static_cast<zip_uint64_t>(i), budget, data, error)) {
      result.error = "entry \"" + entryName + "\" is damaged (" + error + ")";
      return result;
    }
    // Counted before the move below, which would leave `data` without its size.
    total += data.size();
    // emplace does not replace an existing key, so a repeated name is reported rather than one
    // copy silently winning.
    if (!pack.entries_.emplace(entryName, std::move(data)).second) {
      result.error = "entry \"" + entryName + "\" appears twice";
      return result;
    }
  }

  const auto manifestText = pack.ReadText(kManifestEntry);
  if (!manifestText) {
    result.error = "no manifest entry: not a pack of this game, or scrambled with another key";
    return result;
  }
  // On failure ParseManifest has already filled in the error, and the result goes back without a
  // pack.
  if (!ParseManifest(*manifestText, pack.manifest_, result.error)) return result;
  result.pack = std::move(pack);
  return result;
}

bool ContentPack::ParseManifest(std::string_view text, Manifest& manifest, std::string& error) {
  const auto json = record_json::Parse(text, "pack manifest");
  if (!json || !json->is_object()) {
    error = "the manifest entry is not a JSON object";
    return false;
  }
  // Filled locally and moved out at the end, so a refused manifest leaves the caller's one
  // unchanged.
  Manifest read;
  record_json::Read(*json, "pack", read.pack);
  // One test covers a missing key, a value that is not a string and an empty name, since Read
  // leaves the field empty in the first two cases.
  if (read.pack.empty()) {
    error = "the manifest names no pack";
    return false;
  }
  // The scene list is optional, but a "scenes" key with any other type, null included, is refused.
  if (const auto scenes = json->find("scenes"); scenes != json->end()) {
    if (!scenes->is_array()) {
      error = "the manifest's scene list is not a list";
      return false;
    }
    for (const auto& scene : *scenes) {
      if (!scene.is_string() || SceneNameOf(scene.get_ref<const std::string&>()).empty()) {
        error = "the manifest lists a scene without a name";
        return false;
      }
      read.scenePaths.push_back(scene.get<std::string>());
    }
  }
  manifest = std::move(read);
  return true;
}

// The folder goes first, so that a dot in a folder name is not taken for the extension:
// "v1.2/Intro.scene" gives "Intro". "Levels/" and ".scene" give an empty name, which ParseManifest
// refuses.
std::string ContentPack::SceneNameOf(std::string_view path) {
  if (const auto slash = path.find_last_of('/'); slash != std::string_view::npos)
    path.remove_prefix(slash + 1);
  if (const auto dot = path.find_last_of('.'); dot != std::string_view::npos) path = path.substr(0, dot);
  return std::string(path);
}

std::vector<std::string> ContentPack::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& path : manifest_.scenePaths) names.push_back(SceneNameOf(path));
  return names;
}

bool ContentPack::Has(std::string_view entry) const {
  return entries_.find(entry) != entries_.end();
}

std::optional<std::span<const std::uint8_t>> ContentPack::ReadBytes(std::string_view entry) const {
  const auto it = entries_.find(entry);
  if (it == entries_.end()) return std::nullopt;
  return std::span<const std::uint8_t>(it->second);
}

std::optional<std::string_view> ContentPack::ReadText(std::string_view entry) const {
  const auto bytes = ReadBytes(entry);
  if (!bytes) return std::nullopt;
  return AsText(*bytes);
}

std::vector<std::string> ContentPack::EntryNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [name, data] : entries_) names.push_back(name);
  return names;
}

}  // namespace orv
