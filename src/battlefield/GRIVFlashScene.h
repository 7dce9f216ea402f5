#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battlefield/PackFailure.h"
#include "platform/content/ContentPack.h"
#include "platform/core/Component.h"
#include "platform/files/AppPackage.h"

namespace orv {

class SceneManager;

// The pack component of the start-up scene. When created it initialises the scrambler with the file key and
// becomes the shared instance; when it starts it makes the six content packs available, unscrambles and opens
// them, registers them with ContentPacks and learns the three scene names. The scene names and the open packs
// are class-level and stay valid for the whole run.
//
// A pack that is missing or does not open stops start-up: the component records what failed (Failures()) and
// puts up the error screen that names the packs and says how to repair the install.
class GRIVFlashScene : public Component {
 public:
  static constexpr std::string_view kExtension = ContentPack::kFileExtension;
  static constexpr std::string_view kPackDuplicate = "duplicate";
  static constexpr std::string_view kPackMenu = "gamemenu";
  static constexpr std::string_view kPackPlay = "gameplay";
  static constexpr std::string_view kPackClassic = "mapclassic";
  static constexpr std::string_view kPackNice = "mapnice";
  static constexpr std::string_view kPackConstruction = "construction";
  // The order in which the packs are made available, and the order in which they are opened.
  static constexpr std::array<std::string_view, 6> kCopyOrder{kPackDuplicate, kPackMenu, kPackPlay,
                                                              kPackClassic,   kPackNice, kPackConstruction};
  static constexpr std::array<std::string_view, 6> kOpenOrder{kPackDuplicate,    kPackPlay,    kPackMenu,
                                                              kPackConstruction, kPackClassic, kPackNice};

  static GRIVFlashScene* Instance() { return instance_.get(); }

  static const std::string& SceneMenu() { return sceneMenu_; }
  static const std::string& ScenePlay() { return scenePlay_; }
  static const std::string& SceneConstruction() { return sceneConstruction_; }
  // The scene a way back to the menu loads: the menu scene, or the start-up scene while no menu scene is
  // registered.
  static std::string_view SceneMenuOrStartup(const SceneManager& scenes);

  // The text of an entry of the campaign or picture-map pack ("Map_7.json", "MapNice_3.json"), or nullopt if
  // the pack is not open or has no such entry.
  static std::optional<std::string> GetDataClassicAB(std::string_view name);
  static std::optional<std::string> GetDataNiceAB(std::string_view name);

  // True once all six packs are open; Failures() lists what went wrong otherwise.
  static bool PacksOpen() { return packsOpen_; }
  static const std::vector<PackFailure>& Failures() { return failures_; }
  // Forgets the packs and scene names, as before the first start-up (tests, a reopening start-up).
  static void Reset();
  // What the component does when it starts, for runs that begin in another scene and for tools: makes the
  // packs available, opens them and learns the scene names. True when all six are open; no error screen.
  static bool OpenPacks(bool copyFromPackage = AppPackage::kFilesInsidePackage);
  // Reading, unscrambling and checking the six files takes tens of milliseconds: a start-up begins it on a
  // worker thread before the window and the renderer start, and OpenPacks (of the component or the call)
  // then registers what was read, in the same order and with the same failures as reading them itself.
  static void BeginReadingPacks(bool copyFromPackage = AppPackage::kFilesInsidePackage);

  // Makes a pack file available locally and returns its path. Where shipped files live inside the app's
  // package they are copied to the persistent data folder (replacing an older copy); elsewhere the pack is
  // used where it lies, in the streaming assets folder.
  std::filesystem::path _CopyData(std::string_view filename, std::string_view ext) const;

  // Set before the component starts (it is what the editor's build settings decide elsewhere).
  bool copyFromPackage = AppPackage::kFilesInsidePackage;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // One pack file as read: the pack, or why it failed.
  struct ReadPack {
    std::string_view pack;
    std::filesystem::path file;
    std::optional<ContentPack> opened;
    std::string failure;
  };

  void _OpenPacks();
  // Touches no class-level state: the file key is given, so that it runs on a worker.
  static std::vector<ReadPack> ReadPacks(bool copyFromPackage, const Bytes& fileKey);
  static std::filesystem::path CopyPack(std::string_view filename, std::string_view ext,
                                        bool copyFromPackage);
  static std::optional<std::string> TextOf(const ContentPack* pack, std::string_view name);

  static inline Ref<GRIVFlashScene> instance_;
  static inline std::string sceneMenu_;
  static inline std::string scenePlay_;
  static inline std::string sceneConstruction_;
  static inline const ContentPack* classicPack_ = nullptr;
  static inline const ContentPack* nicePack_ = nullptr;
  static inline bool packsOpen_ = false;
  static inline std::vector<PackFailure> failures_;
  static inline std::future<std::vector<ReadPack>> reading_;
  static inline bool readingCopies_ = false;  // the copyFromPackage of reading_
};

}  // namespace orv
