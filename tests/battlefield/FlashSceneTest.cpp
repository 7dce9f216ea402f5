/*
 * Starts the app's pack opener against fixture packs in temporary folders and checks what it
 * leaves behind. A test writes packs, creates the component with StartUp, then runs a frame,
 * because the packs open only once the component starts. Results are read from static functions:
 * whether the packs are open, the failures, the scene names and the texts inside each pack. That
 * static state is shared between tests, so the fixture resets it on both sides of each one. Broken
 * installs must end on an error screen, and the last test opens the real packs of the build.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/PackErrorScreen.h"
#include "platform/codec/Encrypt.h"
#include "platform/content/ContentKeys.h"
#include "platform/content/ContentPacks.h"
#include "platform/files/AppFolders.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "support/EngineTest.h"
#include "support/PackFixtures.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// A start-up with the app's data and the user's data in temporary folders.
class FlashSceneTest : public test::EngineTest {
 protected:
  // Both folders are redirected before a test body runs, so pack lookups and copies stay inside
  // the temporary folders. The reset drops packs and failures that an earlier test in the same
  // process may have left.
  FlashSceneTest() {
    AppFolders::SetAppDataOverride(appData.path());
    AppFolders::SetPersistentDataOverride(userData.path());
    GRIVFlashScene::Reset();
  }
  // Undoes every static setting, including the package folder that only one test overrides. Doing
  // it here means a failed ASSERT, which leaves the test body early, still cannot pass its setup
  // on to the next test.
  ~FlashSceneTest() override {
    GRIVFlashScene::Reset();
    AppFolders::SetAppDataOverride({});
    AppFolders::SetPersistentDataOverride({});
    AppPackage::SetFolderOverride({});
  }

  fs::path StreamingAssets() const { return appData / "StreamingAssets"; }

  // Only creates the component: no pack is open when it returns, so a caller has to run Frames
  // before looking at the results. The copy flag is set inside the build scope, ahead of the frame
  // that reads it.
  GRIVFlashScene& StartUp(bool copyFromPackage = false) {
    Engine::BuildScope scope(engine);
    auto& flash = engine.CreateObject("FlashScene").AddComponent<GRIVFlashScene>();
    flash.copyFromPackage = copyFromPackage;
    return flash;
  }

  // Null as long as no error screen has been put up, which is how a good start-up is recognised.
  const PackErrorScreen* ErrorScreen() const { return engine.FindObjectOfType<PackErrorScreen>(); }

  // As members, the folders are destroyed after the destructor's body has run, so the overrides
  // are gone before the directories they point to.
  test::TempFolder appData;
  test::TempFolder userData;
};

TEST_F(FlashSceneTest, OpensTheSixPacksAndLearnsTheScenes) {
  // Twelve classic maps and three picture maps set the limits used below: Map_12 and MapNice_3 are
  // the last that exist, and Map_13 is the first that does not.
  test::WriteFixturePacks(StreamingAssets(), {.classicMaps = 12, .niceMaps = 3});
  StartUp();
  EXPECT_FALSE(GRIVFlashScene::PacksOpen());  // not before the component starts
  Frames(1);
  ASSERT_TRUE(GRIVFlashScene::PacksOpen());
  EXPECT_TRUE(GRIVFlashScene::Failures().empty());
  EXPECT_EQ(ErrorScreen(), nullptr);
  EXPECT_EQ(GRIVFlashScene::SceneMenu(), "SceneMenu");
  EXPECT_EQ(GRIVFlashScene::ScenePlay(), "ScenePlay");
  EXPECT_EQ(GRIVFlashScene::SceneConstruction(), "SceneConstruction");
  // The vectors are compared element by element, so the order of the packs counts as well as their
  // names.
  EXPECT_EQ(ContentPacks::PackNames(), (std::vector<std::string>{"duplicate", "gameplay", "gamemenu",
                                                                 "construction", "mapclassic", "mapnice"}));

  const auto map7 = GRIVFlashScene::GetDataClassicAB("Map_7.json");
  ASSERT_TRUE(map7);
  // A pack entry holds the record's JSON followed by one newline, and the text comes back with
  // that newline still on it.
  EXPECT_EQ(*map7, test::FixtureRecord(7).ToJson() + "\n");
  GRIVClassicProperties record;
  // The fixture gives record 10 fortresses, so this also shows that the campaign-only keys survive
  // the way through the pack.
  ASSERT_TRUE(record.ReadJson(*GRIVFlashScene::GetDataClassicAB("Map_10.json")));
  EXPECT_TRUE(record.IsForterss);
  EXPECT_TRUE(GRIVFlashScene::GetDataNiceAB("MapNice_3.json"));
  EXPECT_EQ(GRIVFlashScene::GetDataClassicAB("Map_13.json"), std::nullopt);
  EXPECT_EQ(GRIVFlashScene::GetDataClassicAB("MapNice_3.json"),
            std::nullopt);  // each pack answers for itself
  EXPECT_EQ(GRIVFlashScene::GetDataNiceAB("Map_7.json"), std::nullopt);
  // This text is asked for without naming a pack, unlike the map records above, which are looked
  // up in one particular pack.
  EXPECT_EQ(ContentPacks::ReadText("fonts/readme.txt"), "shared\n");
}

TEST_F(FlashSceneTest, RunsThatStartElsewhereOpenThePacksWithoutTheComponent) {
  // Nothing has been written yet, so all six packs fail. The second call must then start afresh:
  // if failures piled up across calls, the list would still hold six entries after the good
  // opening.
  EXPECT_FALSE(GRIVFlashScene::OpenPacks(false));
  EXPECT_EQ(GRIVFlashScene::Failures().size(), 6u);
  test::WriteFixturePacks(StreamingAssets(), {});
  EXPECT_TRUE(GRIVFlashScene::OpenPacks(false));
  EXPECT_TRUE(GRIVFlashScene::Failures().empty());
  EXPECT_EQ(GRIVFlashScene::ScenePlay(), "ScenePlay");
  EXPECT_TRUE(GRIVFlashScene::GetDataClassicAB("Map_1.json"));
  // Neither the failed nor the good opening made an object, so the static call reports through
  // Failures alone and puts up no error screen.
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(FlashSceneTest, TheFirstComponentIsTheSharedInstanceAndInitialisesTheScrambler) {
  Encrypt::Initialize("", "");
  auto& first = StartUp();
  StartUp();
  // A second component does not take over from the first.
  EXPECT_EQ(GRIVFlashScene::Instance(), &first);
  // No frame has run yet, so the key is already set while the components are being created, before
  // any pack is opened.
  EXPECT_EQ(Encrypt::KeyDecryptFile().size(), 2 * ContentKeys::kLength);
  // The second component still exists after this, yet the instance becomes null: destroying the
  // first one does not promote another.
  engine.Destroy(first.gameObject());
  Frames(1);
  EXPECT_EQ(GRIVFlashScene::Instance(), nullptr);
}

TEST_F(FlashSceneTest, OnTheDesktopPacksAreReadWhereTheyLie) {
  auto& flash = StartUp();
  // No packs were written here, so the path is worked out without the file having to exist. The
  // file name is the pack's name scrambled with the name key, plus the extension.
  const auto path = flash._CopyData("gameplay", ".up");
  EXPECT_EQ(path, StreamingAssets() / (Encrypt::EncryptName(ContentKeys::NameKey(), "gameplay") + ".up"));
  EXPECT_TRUE(fs::is_empty(userData.path()));
}

TEST_F(FlashSceneTest, FromAPackageEachPackIsCopiedOverAnyOlderCopy) {
  test::TempFolder package;
  // The returned map leads from a pack's plain name to its file, whose own name is scrambled. The
  // packs lie directly in the package folder, while the app's data folder stays empty.
  const auto packaged = test::WriteFixturePacks(package.path(), {});
  AppPackage::SetFolderOverride(package.path());
  auto& flash = StartUp(/*copyFromPackage=*/true);
  // The copy keeps the packaged file's name and goes straight into the user's folder, so a file
  // placed here beforehand is exactly what the copy has to replace.
  const fs::path stale = userData / packaged.at("gameplay").filename().string();
  std::error_code error;
  ASSERT_TRUE(Files::WriteAllText(stale, "an older copy", error));

  const auto path = flash._CopyData("gameplay", ".up");
  EXPECT_EQ(path, stale);
  EXPECT_EQ(Files::ReadAllBytes(path), Files::ReadAllBytes(packaged.at("gameplay")));

  fs::remove(packaged.at("mapnice"));
  // A pack missing from the package still yields the path its copy would have had, with no file
  // there. The failure shows up later, when the opener tries that path.
  const auto missing = flash._CopyData("mapnice", ".up");
  EXPECT_EQ(missing.parent_path(), userData.path());
  EXPECT_FALSE(Files::Exists(missing));

  Frames(1);  // the opener copies all six and finds "mapnice" missing
  ASSERT_EQ(GRIVFlashScene::Failures().size(), 1u);
  EXPECT_EQ(GRIVFlashScene::Failures()[0].pack, "mapnice");
  // One missing pack does not keep the others from being opened and read, so the scene names are
  // known although start-up as a whole has failed.
  EXPECT_EQ(GRIVFlashScene::ScenePlay(), "ScenePlay");
}

// Ways a pack file can be broken, each applied to one pack of an otherwise good install.
struct Damage {
  // Printed when a test fails, and turned into the test's name further down, so it has to differ
  // between damages.
  const char* name;
  // The plain pack name, used both to find the file to damage and to check which failure is
  // reported.
  const char* pack;
  // Gets the pack's own file and the folder of all packs; the second is needed only where another
  // pack is copied over this one. The lambdas below capture nothing, which lets them convert to
  // this plain function pointer.
  void (*apply)(const fs::path& file, const fs::path& folder);
  const char* reason;  // a piece of the reason the screen gives
};

// GoogleTest finds this function through the argument's namespace, so it must stay beside Damage.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

// The reasons separate the stages at which a pack can fail: no file, a file that cannot be read,
// bytes that do not open as a pack, and a good pack that is the wrong one.
const Damage kDamages[] = {
    {"missing", "gameplay", [](const fs::path& file, const fs::path&) { fs::remove(file); }, "is missing"},
    {"empty", "mapclassic", [](const fs::path& file, const fs::path&) { fs::resize_file(file, 0); },
     "cannot be opened"},
    {"truncated", "gamemenu",
     [](const fs::path& file, const fs::path&) { fs::resize_file(file, fs::file_size(file) / 2); },
     "cannot be opened"},
    {"cut at the end", "mapclassic",
     [](const fs::path& file, const fs::path&) { fs::resize_file(file, fs::file_size(file) - 1); },
     "cannot be opened"},
    {"flipped bytes", "mapclassic",
     [](const fs::path& file, const fs::path&) {
       auto bytes = *Files::ReadAllBytes(file);
       // Inverts eight bytes starting a third of the way in, so 300 bytes would change at 100 to
       // 107. XOR with 0xFF alters each of them whatever it held, and the file's length stays the
       // same.
       for (std::size_t at = bytes.size() / 3; at < bytes.size() / 3 + 8; ++at) bytes[at] ^= 0xFF;
       std::error_code error;
       Files::WriteAllBytes(file, bytes, error);
     },
     "cannot be opened"},
    {"scrambled with another key", "duplicate",
     [](const fs::path& file, const fs::path&) {
       auto bytes = *Files::ReadAllBytes(file);
       Encrypt::DecryptBytes(bytes);  // the plain archive
       const Bytes otherKey(122, 0x5C);
       // The archive itself is intact, but it is now scrambled under a key the opener does not
       // use, so unscrambling it with the usual key gives no archive.
       Encrypt::DecryptBytes(bytes, otherKey);
       std::error_code error;
       Files::WriteAllBytes(file, bytes, error);
     },
     "cannot be opened"},
    {"another pack under its name", "construction",
     [](const fs::path& file, const fs::path& folder) {
       // The copied pack is undamaged and opens normally. Only the pack name it carries inside
       // shows that it is not "construction".
       const auto other = folder / (Encrypt::EncryptName(ContentKeys::NameKey(), "mapnice") + ".up");
       fs::copy_file(other, file, fs::copy_options::overwrite_existing);
     },
     "holds the pack \"mapnice\""},
    {"a folder in its place", "mapnice",
     [](const fs::path& file, const fs::path&) {
       // The file has to go first, because a directory cannot be created over it. The path then
       // exists, so the reason is a failed read and not a missing file.
       fs::remove(file);
       fs::create_directory(file);
     },
     "cannot be read"},
};

// Each damage, with the packs read by the component itself and read ahead on a worker as a start-up does.
class DamagedPackTest : public FlashSceneTest,
                        public ::testing::WithParamInterface<std::tuple<Damage, bool>> {};

TEST_P(DamagedPackTest, StopsStartUpOnTheErrorScreenNamingThePack) {
  const auto& [damage, readAhead] = GetParam();
  const auto files = test::WriteFixturePacks(StreamingAssets(), {});
  // Must come before the damage is applied: the case with another key first unscrambles the file
  // with the current key, and no component has set one yet.
  Encrypt::Initialize(ContentKeys::FileKey(), "");
  damage.apply(files.at(damage.pack), StreamingAssets());
  // Reading ahead starts after the damage, so the worker meets the broken file, and before the
  // component that picks up its result.
  if (readAhead) GRIVFlashScene::BeginReadingPacks(false);
  StartUp();
  Frames(2);

  EXPECT_FALSE(GRIVFlashScene::PacksOpen());
  // Exactly one failure: the damage must not spread to the five good packs.
  ASSERT_EQ(GRIVFlashScene::Failures().size(), 1u);
  EXPECT_EQ(GRIVFlashScene::Failures()[0].pack, damage.pack);
  const PackErrorScreen* screen = ErrorScreen();
  ASSERT_NE(screen, nullptr);
  std::string text;
  for (const auto& line : screen->lines()) text += line + "\n";
  // The screen has to give the pack, the reason, the full path of the file and both remedies, each
  // looked for separately so the wording around them can change.
  EXPECT_NE(text.find("\"" + std::string(damage.pack) + "\""), std::string::npos) << text;
  EXPECT_NE(text.find(damage.reason), std::string::npos) << text;
  EXPECT_NE(text.find(files.at(damage.pack).string()), std::string::npos) << text;
  EXPECT_NE(text.find("install Orvello again"), std::string::npos) << text;
  EXPECT_NE(text.find("--target orvello_content"), std::string::npos) << text;
}

// Eight damages, each with and without reading ahead, make sixteen tests.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedPackTest,
                         ::testing::Combine(::testing::ValuesIn(kDamages), ::testing::Bool()),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name;
                           // Test names may hold only letters, digits and underscores, so "cut at
                           // the end" becomes "cut_at_the_end". The cast is needed because isalnum
                           // is undefined for negative char values.
                           for (auto& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name + (std::get<1>(info.param) ? "_read_ahead" : "");
                         });

TEST_F(FlashSceneTest, PacksReadAheadOpenAsTheComponentWouldAndAResetForgetsTheRead) {
  test::WriteFixturePacks(StreamingAssets(), {.classicMaps = 12, .niceMaps = 3});
  GRIVFlashScene::BeginReadingPacks(false);
  StartUp();
  Frames(1);
  ASSERT_TRUE(GRIVFlashScene::PacksOpen());
  EXPECT_EQ(GRIVFlashScene::SceneMenu(), "SceneMenu");
  EXPECT_TRUE(GRIVFlashScene::GetDataClassicAB("Map_12.json"));

  // Read while the packs were missing, then forgotten: the next opening reads the files as they are now.
  GRIVFlashScene::Reset();
  // The packs written above have to go first, or the read below would find good files and the
  // reset would prove nothing.
  for (const auto& file : Files::List(StreamingAssets(), "*.up")) Files::Delete(file);
  GRIVFlashScene::BeginReadingPacks(false);
  GRIVFlashScene::Reset();
  test::WriteFixturePacks(StreamingAssets(), {});
  EXPECT_TRUE(GRIVFlashScene::OpenPacks(false));
}

TEST_F(FlashSceneTest, EveryBrokenPackIsNamed) {
  StartUp();
  Frames(1);
  EXPECT_EQ(GRIVFlashScene::Failures().size(), 6u);
  ASSERT_NE(ErrorScreen(), nullptr);
  // One line for each of the six failed packs, and four more.
  EXPECT_EQ(ErrorScreen()->lines().size(), 6u + 4u);
  // The screen's Quit button ends the run.
  GameObject* quit = engine.Find("Quit");
  ASSERT_NE(quit, nullptr);
  ASSERT_NE(quit->GetComponent<Button>(), nullptr);
  quit->GetComponent<Button>()->Press();
  quit->GetComponent<Button>()->Release(/*click=*/true);
  EXPECT_TRUE(engine.quitRequested());
}

// The packs this build made, opened the way the game opens them.
TEST_F(FlashSceneTest, ThePacksOfTheBuildOpen) {
  // ctest names the build folder; run by hand, the test binary sits in its tests/ folder.
  const char* build = std::getenv("ORVELLO_BUILD_DIR");
  // Replaces the temporary folder set by the fixture. Without the variable, a binary at
  // /build/tests/run gives /build, two steps up from the file; the link under /proc exists on
  // Linux.
  AppFolders::SetAppDataOverride(build ? fs::path(build)
                                       : fs::read_symlink("/proc/self/exe").parent_path().parent_path());
  StartUp();
  Frames(1);
  ASSERT_TRUE(GRIVFlashScene::PacksOpen())
      << (GRIVFlashScene::Failures().empty() ? "" : GRIVFlashScene::Failures()[0].reason);
  EXPECT_EQ(GRIVFlashScene::SceneMenu(), "SceneMenu");
  EXPECT_EQ(GRIVFlashScene::ScenePlay(), "ScenePlay");
  EXPECT_EQ(GRIVFlashScene::SceneConstruction(), "SceneConstruction");
  const ContentPack* classic = ContentPacks::Find("mapclassic");
  ASSERT_NE(classic, nullptr);
  // Whatever records the campaign pack holds read through the pack component.
  for (const auto& entry : classic->EntryNames()) {
    // The manifest is listed among the entries but is no map record, so it is left out.
    if (entry == ContentPack::kManifestEntry) continue;
    GRIVClassicProperties record;
    EXPECT_TRUE(record.ReadJson(*GRIVFlashScene::GetDataClassicAB(entry))) << entry;
  }
  // Texts are drawn with the fonts the packs ship, not the system's.
  EXPECT_EQ(Font::Default()->name(), "fonts/DejaVuSans.ttf");
  EXPECT_EQ(Font::DefaultBold()->name(), "fonts/DejaVuSans-Bold.ttf");
}

}  // namespace
}  // namespace orv
