/*
 * Turns the scenes and entries collected by AddScene and AddEntry into the bytes of one zip
 * archive. Finish sorts the entries by name, writes the manifest ahead of them, and lets libzip
 * build the archive in a growing memory source, which Contents then reads back. libzip reads the
 * entry data only when the archive is closed, so the manifest text and the writer's entries must
 * stay unchanged until then. Any failure ends in an empty result with the error text set.
 */
#include "platform/content/ContentPackWriter.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "platform/codec/RecordJson.h"
#include "platform/content/ContentPack.h"

namespace orv {

namespace {

// 1 January 1980, 00:00: the earliest time a zip entry can carry.
constexpr zip_uint16_t kDosTime = 0;
// Zip dates pack the years since 1980 from bit 9 up, the month from bit 5 and the day in the low
// five bits, so this comes to 32 + 1 = 33.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

struct SourceFree {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

// The length test comes first because the subtraction would wrap around for a text shorter than
// the tail.
bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string Manifest(const std::string& packName, const std::vector<std::string>& scenes) {
  RecordJson manifest = RecordJson::object();
  manifest["pack"] = packName;
  manifest["scenes"] = scenes;
  return record_json::Dump(manifest) + "\n";
}

// Reads everything a memory source holds once the archive written into it is closed.
Bytes Contents(zip_source_t* source, std::string& error) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_open(source) < 0 || zip_source_stat(source, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    error = zip_error_strerror(zip_source_error(source));
    return {};
  }
  Bytes out(stat.size);
  const zip_int64_t n = zip_source_read(source, out.data(), out.size());
  zip_source_close(source);
  // A short read counts as a failure too, so a partly filled buffer is not returned as an archive.
  if (n < 0 || static_cast<zip_uint64_t>(n) != stat.size) {
    error = "could not read back the archive";
    return {};
  }
  return out;
}

}  // namespace

void ContentPackWriter::AddEntry(std::string name, Bytes data) {
  entries_.push_back({std::move(name), std::move(data)});
}

void ContentPackWriter::AddEntry(std::string name, std::string_view text) {
  AddEntry(std::move(name), Bytes(text.begin(), text.end()));
}

Bytes ContentPackWriter::Finish(std::string& error) const {
  // Pointers are sorted instead of the entries, which spares copying their data and leaves this
  // const writer as it was.
  std::vector<const Entry*> sorted;
  for (const auto& entry : entries_) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });
  const std::string manifest = Manifest(packName_, scenePaths_);

  zip_error_t zipError;
  zip_error_init(&zipError);
  Source memory(zip_source_buffer_create(nullptr, 0, 0, &zipError));
  if (!memory) {
    error = zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return {};
  }
  zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, &zipError);
  if (!archive) {
    error = zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return {};
  }
  zip_error_fini(&zipError);
  // Opening succeeded, so the archive now owns one reference and `memory` needs its own. On the
  // failure path above no reference was taken, and `memory` alone frees the source.
  zip_source_keep(memory.get());  // the archive's close would free it otherwise; we read it afterwards

  auto add = [&](const std::string& name, const void* data, std::size_t size) {
    zip_source_t* source = zip_source_buffer(archive, data, size, 0);
    // A successful add hands the source over to the archive; after a failed one it is still ours
    // to free. Without an overwrite flag, libzip refuses a second entry of the same name, so
    // duplicates end in an error.
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (source) zip_source_free(source);
      error = "cannot add \"" + name + "\": " + zip_strerror(archive);
      return false;
    }
    const auto i = static_cast<zip_uint64_t>(index);
    const zip_int32_t method =
        EndsWith(name, ".png") || EndsWith(name, ".wav") ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive, i, method, 0) < 0 ||
        zip_file_set_dostime(archive, i, kDosTime, kDosDate, 0) < 0) {
      error = "cannot set up \"" + name + "\": " + zip_strerror(archive);
      return false;
    }
    return true;
  };

  bool ok = add(std::string(ContentPack::kManifestEntry), manifest.data(), manifest.size());
  for (const Entry* entry : sorted) {
    if (!ok) break;
    if (entry->name == ContentPack::kManifestEntry) {
      error = "an entry may not be named like the manifest";
      ok = false;
      break;
    }
    ok = add(entry->name, entry->data.data(), entry->data.size());
  }
  if (!ok) {
    zip_discard(archive);
    return {};
  }
  // Compression and writing happen here. A failed close leaves the archive open, hence the
  // discard.
  if (zip_close(archive) < 0) {
    error = std::string("cannot write the archive: ") + zip_strerror(archive);
    zip_discard(archive);
    return {};
  }
  return Contents(memory.get(), error);
}

}  // namespace orv
