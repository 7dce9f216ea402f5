/*
 * Builds small content packs in memory and writes them to disk in scrambled form, so tests can
 * load maps and sounds without real assets. FixtureRecord makes a repeatable random map from its
 * number, BuildFixturePacks fills one archive per pack name with such maps, scenes and silent
 * sounds, and WriteFixturePacks passes each archive to WriteScrambledPack and returns the file
 * paths by pack name.
 */
#include "support/PackFixtures.h"

#include <random>
#include <stdexcept>

#include "audio/GRIVSoundManager.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/GRIVNiceProperties.h"
#include "platform/codec/Encrypt.h"
#include "platform/content/ContentKeys.h"
#include "platform/content/ContentPackWriter.h"

namespace orv::test {

namespace {

// A layer with about a third of its cells set to one of `ids`.
std::string RandomLayer(std::mt19937& random, const CellBounds& bounds, std::initializer_list<int> ids) {
  // The range is three times the number of ids, and only draws below that number set a cell. With
  // four ids the draw is 0 to 11: 0 to 3 pick an id, 4 to 11 leave the cell empty.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(ids.size()) * 3 - 1);
  return GRIVMapCodec::EncodeCells(bounds, [&](int, int) -> std::optional<int> {
    const int n = pick(random);
    if (n >= static_cast<int>(ids.size())) return std::nullopt;
    return *(ids.begin() + n);
  });
}

}  // namespace

// A short silent effect, so that the sound service has a clip for every effect and plays can be recorded.
Bytes SilentWav() {
  // 441 samples at 44100 per second last 10 ms.
  const std::uint32_t samples = 441;
  Bytes wav;
  const auto put = [&](std::uint32_t value, int bytes) {
    // Low byte first, as WAV requires: 882 (0x0372) in four bytes becomes 72 03 00 00.
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  const auto tag = [&](const char* text) { wav.insert(wav.end(), text, text + 4); };
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte header: 36 + 882 = 918 for a file of 926 bytes.
  put(36 + samples * 2, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(44100, 4);
  put(44100 * 2, 4);  // bytes per second
  put(2, 2);          // block align
  put(16, 2);         // bits per sample
  tag("data");
  put(samples * 2, 4);
  wav.resize(wav.size() + samples * 2, 0);
  return wav;
}

GRIVClassicProperties FixtureRecord(int number) {
  // Seeding with the number gives the same record on each call. The layers share this generator,
  // so reordering the calls below changes the maps.
  std::mt19937 random(static_cast<unsigned>(number));
  GRIVClassicProperties record;
  const auto coarse = GRIVMapCodec::kCoarseBounds;
  const auto brick = GRIVMapCodec::kBrickBounds;
  record.Snow = RandomLayer(random, coarse, {0});
  record.Forest = RandomLayer(random, coarse, {1});
  record.Steel = RandomLayer(random, coarse, {2});
  record.Water = RandomLayer(random, coarse, {3});
  record.Brick = RandomLayer(random, brick, {4, 5, 6, 7});
  record.BrickEagle = RandomLayer(random, brick, {4, 5});
  // Maps 5, 10, 15 and so on get fortresses, so a pack needs at least five maps to hold one.
  if (number % 5 == 0) {
    record.IsForterss = true;
    record.PositionEnemyOne = {-2.1f, 3.0f};
    record.PositionEnemyTwo = {2.7f, 3.0f};
  }
  return record;
}

std::map<std::string, Bytes> BuildFixturePacks(const FixturePackContents& contents) {
  std::map<std::string, Bytes> packs;
  for (const auto name : GRIVFlashScene::kCopyOrder) {
    ContentPackWriter writer{std::string(name)};
    if (name == GRIVFlashScene::kPackMenu) writer.AddScene("Scenes/SceneMenu.scene");
    if (name == GRIVFlashScene::kPackPlay) writer.AddScene("Scenes/ScenePlay.scene");
    if (name == GRIVFlashScene::kPackConstruction) writer.AddScene("Scenes/SceneConstruction.scene");
    if (name == GRIVFlashScene::kPackDuplicate) {
      writer.AddEntry("fonts/readme.txt", std::string_view("shared\n"));
      if (contents.sounds) {
        for (auto entry : GRIVSoundManager::kEffectEntries) writer.AddEntry(std::string(entry), SilentWav());
        for (auto entry : GRIVSoundManager::kMusicEntries) writer.AddEntry(std::string(entry), SilentWav());
      }
    }
    if (name == GRIVFlashScene::kPackClassic) {
      for (int n = 1; n <= contents.classicMaps; ++n) {
        writer.AddEntry(GRIVMapCodec::ClassicFileName(n), FixtureRecord(n).ToJson() + "\n");
      }
    }
    if (name == GRIVFlashScene::kPackNice) {
      for (int n = 1; n <= contents.niceMaps; ++n) {
        GRIVNiceProperties nice;
        // Only the base part is assigned; the fields that GRIVNiceProperties adds keep their
        // defaults. Adding 1000 gives picture map 1 the seed 1001, apart from campaign map 1, and
        // picture map 5 still gets fortresses because 1005 divides by 5.
        static_cast<GRIVContructionProperties&>(nice) = FixtureRecord(1000 + n);
        writer.AddEntry(GRIVMapCodec::NiceFileName(n), nice.ToJson() + "\n");
      }
    }
    std::string error;
    Bytes archive = writer.Finish(error);
    // An empty archive is how a failed Finish shows, so the test stops here with the pack's name
    // instead of failing later on loading.
    if (archive.empty()) throw std::runtime_error("fixture pack " + std::string(name) + ": " + error);
    packs[std::string(name)] = std::move(archive);
  }
  return packs;
}

std::filesystem::path WriteScrambledPack(const std::filesystem::path& folder, const std::string& pack,
                                         Bytes archive) {
  Encrypt::Initialize(ContentKeys::FileKey(), "");
  // The decrypt step runs on the plain archive, and its result is what goes to disk. Initialize
  // must come first, since it sets the file key; the file name uses the separate name key. The
  // archive was passed by value, so the caller's copy keeps its plain bytes unless it was moved
  // in.
  Encrypt::DecryptBytes(archive);
  const auto file = folder / (Encrypt::EncryptName(ContentKeys::NameKey(), pack) + ".up");
  std::filesystem::create_directories(folder);
  std::error_code error;
  if (!Files::WriteAllBytes(file, archive, error)) throw std::runtime_error("cannot write " + file.string());
  return file;
}

std::map<std::string, std::filesystem::path> WriteFixturePacks(const std::filesystem::path& folder,
                                                               const FixturePackContents& contents) {
  std::map<std::string, std::filesystem::path> files;
  for (auto& [name, archive] : BuildFixturePacks(contents)) {
    files[name] = WriteScrambledPack(folder, name, std::move(archive));
  }
  return files;
}

}  // namespace orv::test
