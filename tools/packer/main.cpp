// Builds one content pack: the staged files named in a list become the entries of a zip archive with a
// manifest naming the pack and its scenes; the archive is scrambled with the file key and written,
// atomically, under the pack's scrambled file name.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/codec/Encrypt.h"
#include "platform/content/ContentKeys.h"
#include "platform/content/ContentPack.h"
#include "platform/content/ContentPackWriter.h"
#include "platform/files/Files.h"

namespace {

namespace fs = std::filesystem;

// The command line as parsed; `scenes` may stay empty, the other fields are required.
struct Options {
  std::string pack;
  fs::path stage;
  fs::path list;
  std::vector<std::string> scenes;
  fs::path out;
};

// Returns the exit code 1, so main can report and leave in one statement.
int Fail(const std::string& pack, const std::string& message) {
  std::fprintf(stderr, "packer: %s: %s\n", pack.c_str(), message.c_str());
  return 1;
}

// Entry names are paths inside the stage folder: relative, with no step upwards.
bool IsSafeEntryName(const std::string& name) {
  // On POSIX a backslash is an ordinary character to fs::path, so the loop below would see "..\\x"
  // as one harmless part; it is refused here instead.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  // Parts are compared whole: "a..b" passes, while "a/../b" is refused even though it would end up
  // inside the stage.
  for (const auto& part : fs::path(name)) {
    if (part == ".." || part == ".") return false;
  }
  return true;
}

// `ok` tells an unreadable list from an empty one, since both return no names.
std::vector<std::string> ReadList(const fs::path& list, bool& ok) {
  std::vector<std::string> names;
  const auto text = orv::Files::ReadAllText(list);
  ok = text.has_value();
  if (!ok) return names;
  std::size_t start = 0;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    // A last line without a newline still counts as an entry.
    if (end == std::string::npos) end = text->size();
    // Empty lines are skipped. Nothing is trimmed, so spaces or a carriage return would become
    // part of the name.
    if (end > start) names.push_back(text->substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Below 1 MiB the size is given in KiB: 1536 bytes read "1.5 KiB", 1572864 read "1.5 MiB", and 0
// reads "0.0 KiB".
std::string Size(std::size_t bytes) {
  char text[32];
  if (bytes >= (1u << 20)) {
    std::snprintf(text, sizeof text, "%.1f MiB", bytes / 1048576.0);
  } else {
    std::snprintf(text, sizeof text, "%.1f KiB", bytes / 1024.0);
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Builds one of Orvello's content packs from staged files."};
  Options options;
  app.add_option("--pack", options.pack,
                 "pack name (duplicate, gamemenu, gameplay, mapclassic, mapnice, construction)")
      ->required();
  app.add_option("--stage", options.stage, "folder holding the pack's staged files")->required();
  app.add_option("--list", options.list, "file naming the entries, one path below the stage folder a line")
      ->required();
  app.add_option("--scene", options.scenes, "path of a scene of the pack, for the manifest (repeatable)");
  app.add_option("--out", options.out, "pack file to write; its name must be the pack's scrambled name + .up")
      ->required();
  CLI11_PARSE(app, argc, argv);

  // The steady clock is unaffected by changes to the system time during the run.
  const auto started = std::chrono::steady_clock::now();
  // The expected name depends on both the name key and the pack name, so a mismatch in either
  // shows up here, before a staged file is read. Only the file name is compared; the folder is
  // free.
  const std::string expected = orv::Encrypt::EncryptName(orv::ContentKeys::NameKey(), options.pack) +
                               std::string(orv::ContentPack::kFileExtension);
  if (options.out.filename() != expected) {
    return Fail(options.pack, "output " + options.out.filename().string() +
                                  " is not the pack's scrambled name " + expected +
                                  " (is ORVELLO_NAME_KEY set to another key than the build's?)");
  }

  bool listed = false;
  const auto names = ReadList(options.list, listed);
  if (!listed) return Fail(options.pack, "cannot read the entry list " + options.list.string());
  std::printf("packer: %s: packing %zu entries\n", options.pack.c_str(), names.size());

  orv::ContentPackWriter writer(options.pack);
  for (const auto& scene : options.scenes) writer.AddScene(scene);
  std::size_t inputBytes = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!IsSafeEntryName(names[i]))
      return Fail(options.pack, "entry name \"" + names[i] + "\" leaves the stage");
    auto data = orv::Files::ReadAllBytes(options.stage / names[i]);
    if (!data) return Fail(options.pack, "cannot read staged file " + (options.stage / names[i]).string());
    // The size must be taken before the data is moved into the writer.
    inputBytes += data->size();
    writer.AddEntry(names[i], std::move(*data));
    // Reports each hundredth entry but not the last: 250 entries give lines at 100 and 200, and
    // 200 entries give one at 100. The flush makes them appear at once when stdout is a pipe.
    if ((i + 1) % 100 == 0 && i + 1 < names.size()) {
      std::printf("packer: %s: %zu/%zu entries read\n", options.pack.c_str(), i + 1, names.size());
      std::fflush(stdout);
    }
  }

  std::string error;
  orv::Bytes archive = writer.Finish(error);
  // An empty archive is the writer's sign of failure, with the reason in `error`.
  if (archive.empty()) return Fail(options.pack, "cannot build the archive: " + error);
  // The game reads exactly these bytes back, so check them before writing.
  if (auto check = orv::ContentPack::Open(archive); !check.pack) {
    return Fail(options.pack, "the archive just built does not open: " + check.error);
  }
  orv::Encrypt::Initialize(orv::ContentKeys::FileKey(), "");
  orv::Encrypt::DecryptBytes(archive);

  std::error_code io;
  // A failure here is not reported by itself: if the folder is missing, the write below fails. For
  // a bare file name the parent path is empty and there is nothing to make.
  fs::create_directories(options.out.parent_path(), io);
  if (!orv::Files::WriteAllBytes(options.out, archive, io)) {
    return Fail(options.pack, "cannot write " + options.out.string() + ": " + io.message());
  }
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The manifest adds one entry to those in the list.
  std::printf("packer: %s: wrote %s (%zu entries, %zu scenes, %s from %s staged) in %.2f s\n",
              options.pack.c_str(), options.out.string().c_str(), names.size() + 1, options.scenes.size(),
              Size(archive.size()).c_str(), Size(inputBytes).c_str(), seconds);
  return 0;
}
