/*
 * Finds, unscrambles and opens the content packs, then publishes their scene names and map texts
 * through static state. BeginReadingPacks can start the slow file work on a worker early;
 * OpenPacks collects that result or reads the files itself, and registers the packs on its
 * caller's thread. The component's Start runs OpenPacks and shows the error screen if it returns
 * false. Reset drops the shared state, and OpenPacks calls it first, so opening again starts from
 * nothing.
 */
#include "battlefield/GRIVFlashScene.h"

#include <map>

#include "battlefield/PackErrorScreen.h"
#include "battlefield/StartupScene.h"
#include "platform/codec/Encrypt.h"
#include "platform/content/ContentKeys.h"
#include "platform/content/ContentPacks.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/AppFolders.h"
#include "platform/render/Font.h"

namespace orv {

namespace {

// The fonts the game ships replace the system's for every text made once the packs are open.
void UsePackedFonts() {
  const auto packed = [](std::string_view entry) -> FontPtr {
    const auto bytes = ContentPacks::ReadBytes(entry);
    return bytes ? Font::FromBytes(std::string(entry), {bytes->begin(), bytes->end()}) : nullptr;
  };
  FontPtr regular = packed("fonts/DejaVuSans.ttf");
  FontPtr bold = packed("fonts/DejaVuSans-Bold.ttf");
  // Both fonts are replaced or neither, so regular and bold text do not come from different
  // families.
  if (regular && bold) Font::SetDefaults(std::move(regular), std::move(bold));
}

}  // namespace

std::string_view GRIVFlashScene::SceneMenuOrStartup(const SceneManager& scenes) {
  // The view points into the static sceneMenu_, so it must not be kept across a Reset or
  // OpenPacks.
  return scenes.Has(sceneMenu_) ? std::string_view(sceneMenu_) : kStartupSceneName;
}

void GRIVFlashScene::Awake() {
  Encrypt::Initialize(ContentKeys::FileKey(), "");
  if (!instance_) instance_ = this;
}

void GRIVFlashScene::OnDestroy() {
  // Only the shared instance clears the reference; destroying another component leaves it in
  // place.
  if (instance_ == this) instance_ = nullptr;
}

void GRIVFlashScene::Start() {
  _OpenPacks();
}

void GRIVFlashScene::Reset() {
  reading_ = {};  // waits for a read still going on
  ContentPacks::Clear();
  sceneMenu_.clear();
  scenePlay_.clear();
  sceneConstruction_.clear();
  // These point at packs held by ContentPacks and would dangle after the Clear above.
  classicPack_ = nullptr;
  nicePack_ = nullptr;
  packsOpen_ = false;
  failures_.clear();
}

std::filesystem::path GRIVFlashScene::_CopyData(std::string_view filename, std::string_view ext) const {
  return CopyPack(filename, ext, copyFromPackage);
}

std::filesystem::path GRIVFlashScene::CopyPack(std::string_view filename, std::string_view ext,
                                               bool copyFromPackage) {
  const std::string file = Encrypt::EncryptName(ContentKeys::NameKey(), filename) + std::string(ext);
  if (!copyFromPackage) return AppFolders::StreamingAssets() / file;

  const std::filesystem::path local = AppFolders::PersistentData() / file;
  // The old copy goes first, so that a failed copy does not leave an earlier pack to be opened in
  // its place.
  Files::Delete(local);
  const auto packaged = AppPackage::ReadAsset(file);
  if (!packaged) {
    Log::Warn() << "the app package holds no " << file << " (pack \"" << filename << "\")";
    // The path is returned even though nothing was copied; ReadPacks then records the pack as
    // missing under that path.
    return local;
  }
  std::error_code error;
  std::filesystem::create_directories(local.parent_path(), error);
  if (!Files::WriteAllBytes(local, *packaged, error)) {
    Log::Warn() << "cannot copy pack \"" << filename << "\" to " << local.string() << ": " << error.message();
  }
  return local;
}

void GRIVFlashScene::_OpenPacks() {
  if (!OpenPacks(copyFromPackage))
    engine().CreateObject("PackErrorScreen").AddComponent<PackErrorScreen>(failures_);
}

void GRIVFlashScene::BeginReadingPacks(bool copyFromPackage) {
  Encrypt::Initialize(ContentKeys::FileKey(), "");
  // Waits for an earlier read to end. Without this line the new worker would start before the old
  // future is replaced, and both could copy the same files at once.
  reading_ = {};
  reading_ = std::async(std::launch::async, ReadPacks, copyFromPackage, Encrypt::KeyDecryptFile());
  readingCopies_ = copyFromPackage;
}

std::vector<GRIVFlashScene::ReadPack> GRIVFlashScene::ReadPacks(bool copyFromPackage, const Bytes& fileKey) {
  std::map<std::string_view, std::filesystem::path> files;
  for (const auto pack : kCopyOrder) files[pack] = CopyPack(pack, kExtension, copyFromPackage);
  std::vector<ReadPack> read;
  for (const auto pack : kOpenOrder) {
    ReadPack& one = read.emplace_back(ReadPack{pack, files[pack], std::nullopt, {}});
    // A failure is noted and the loop goes on, so one start-up reports every bad pack, not just
    // the first.
    if (!Files::Exists(one.file)) {
      one.failure = "is missing";
      continue;
    }
    auto bytes = Files::ReadAllBytes(one.file);
    if (!bytes) {
      one.failure = "cannot be read";
      continue;
    }
    Encrypt::DecryptBytes(*bytes, fileKey);
    auto result = ContentPack::Open(*bytes);
    if (!result.pack) {
      one.failure = "cannot be opened: " + result.error;
    } else if (result.pack->name() != pack) {
      one.failure = "holds the pack \"" + result.pack->name() + "\" instead";
    } else {
      one.opened = std::move(result.pack);
    }
  }
  return read;
}

bool GRIVFlashScene::OpenPacks(bool copyFromPackage) {
  // Taken out before Reset, which would otherwise wait for the early read and throw its result
  // away. It is used only if it was begun with the same copyFromPackage.
  auto begun = std::move(reading_);
  const bool useBegun = begun.valid() && readingCopies_ == copyFromPackage;
  Reset();
  Encrypt::Initialize(ContentKeys::FileKey(), "");
  auto read = useBegun ? begun.get() : ReadPacks(copyFromPackage, Encrypt::KeyDecryptFile());

  std::map<std::string_view, std::filesystem::path> files;
  std::map<std::string_view, const ContentPack*> opened;
  for (ReadPack& one : read) {
    files[one.pack] = one.file;
    if (one.opened) {
      // The address is kept here and later in classicPack_ and nicePack_, so ContentPacks must not
      // move a pack when others are added.
      opened[one.pack] = &ContentPacks::Add(*std::move(one.opened));
    } else {
      failures_.push_back({std::string(one.pack), one.file, std::move(one.failure)});
    }
  }

  auto firstScene = [&](std::string_view pack, std::string& scene) {
    const auto it = opened.find(pack);
    // A pack that did not open is already in failures_ and is not reported twice.
    if (it == opened.end()) return;
    if (it->second->scenePaths().empty()) {
      failures_.push_back({std::string(pack), files[pack], "holds no scene"});
      return;
    }
    scene = ContentPack::SceneNameOf(it->second->scenePaths().front());
  };
  firstScene(kPackPlay, scenePlay_);
  firstScene(kPackMenu, sceneMenu_);
  firstScene(kPackConstruction, sceneConstruction_);
  classicPack_ = opened.contains(kPackClassic) ? opened[kPackClassic] : nullptr;
  nicePack_ = opened.contains(kPackNice) ? opened[kPackNice] : nullptr;
  // Set after the scene lookups, because they can add failures: six opened packs with no scene in
  // the menu pack still give false.
  packsOpen_ = failures_.empty();

  if (packsOpen_) {
    UsePackedFonts();
    Log::Info() << "content packs open; scenes: menu \"" << sceneMenu_ << "\", battle \"" << scenePlay_
                << "\", editor \"" << sceneConstruction_ << "\"";
  }
  return packsOpen_;
}

std::optional<std::string> GRIVFlashScene::TextOf(const ContentPack* pack, std::string_view name) {
  if (!pack) return std::nullopt;
  const auto text = pack->ReadText(name);
  // The text is copied into a new string, so the result outlives a later Reset.
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::string> GRIVFlashScene::GetDataClassicAB(std::string_view name) {
  return TextOf(classicPack_, name);
}

std::optional<std::string> GRIVFlashScene::GetDataNiceAB(std::string_view name) {
  return TextOf(nicePack_, name);
}

}  // namespace orv
