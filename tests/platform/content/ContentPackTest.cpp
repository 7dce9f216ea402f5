/*
 * Builds content packs in memory with the writer, opens them again and compares names, scenes and
 * entry data. Opening gives either a pack or an error text, and the damage tests check that a
 * refusal carries its reason. The manifest is also parsed alone, to fix which forms are accepted.
 * The last test covers the registry, which looks an entry up across packs; its state is static, so
 * the test clears it before and after use.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/content/ContentPack.h"
#include "platform/content/ContentPackWriter.h"
#include "platform/content/ContentPacks.h"
#include "support/RandomBytes.h"

namespace orv {
namespace {

// Random bytes hardly compress, while 20000 equal bytes compress well, so the archive offers
// different kinds of entry data to damage. The contents are the same on each call, which the
// comparison of two whole archives relies on.
Bytes SamplePack(const std::string& name = "gameplay") {
  ContentPackWriter writer(name);
  writer.AddScene("Scenes/ScenePlay.scene");
  writer.AddScene("Other");
  writer.AddEntry("sprites/tanks.png", test::RandomBytes(3000, 1));
  writer.AddEntry("Map_1.json", std::string_view("{\"Snow\":\"\"}\n"));
  writer.AddEntry("sounds/fire.wav", Bytes(20000, 7));
  std::string error;
  Bytes archive = writer.Finish(error);
  // This does not stop the helper: after a failed Finish the caller still gets the empty archive,
  // and the error text is in the test output.
  EXPECT_FALSE(archive.empty()) << error;
  return archive;
}

TEST(ContentPack, OpensWhatTheWriterBuilt) {
  const Bytes archive = SamplePack();
  const auto result = ContentPack::Open(archive);
  ASSERT_TRUE(result.pack) << result.error;
  const ContentPack& pack = *result.pack;
  EXPECT_EQ(pack.name(), "gameplay");
  EXPECT_EQ(pack.SceneNames(), (std::vector<std::string>{"ScenePlay", "Other"}));
  // The names come back in byte order, not in the order they were added, so the capital M sorts
  // first. The writer itself contributes manifest.json.
  EXPECT_EQ(pack.EntryNames(), (std::vector<std::string>{"Map_1.json", "manifest.json", "sounds/fire.wav",
                                                         "sprites/tanks.png"}));
  EXPECT_EQ(pack.ReadText("Map_1.json"), "{\"Snow\":\"\"}\n");
  const auto png = pack.ReadBytes("sprites/tanks.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(Bytes(png->begin(), png->end()), test::RandomBytes(3000, 1));
  EXPECT_EQ(pack.ReadBytes("sounds/fire.wav")->size(), 20000u);
  EXPECT_FALSE(pack.Has("Map_2.json"));
  EXPECT_EQ(pack.ReadText("Map_2.json"), std::nullopt);
  // The same inputs give the same bytes, so unchanged content gives unchanged packs.
  EXPECT_EQ(SamplePack(), archive);
}

// The name is what stands between the last slash and the extension. In "a.b/c" the dot belongs to
// the folder, so nothing is cut from "c"; ".scene" is all extension and leaves an empty name.
TEST(ContentPack, SceneNamesDropFoldersAndExtension) {
  EXPECT_EQ(ContentPack::SceneNameOf("Assets/Scenes/SceneMenu.scene"), "SceneMenu");
  EXPECT_EQ(ContentPack::SceneNameOf("SceneMenu"), "SceneMenu");
  EXPECT_EQ(ContentPack::SceneNameOf("a.b/c"), "c");
  EXPECT_EQ(ContentPack::SceneNameOf("dir/.scene"), "");
}

TEST(ContentPack, DamagedArchivesAreRefused) {
  const Bytes archive = SamplePack();
  std::vector<std::pair<std::string, Bytes>> damaged;
  damaged.push_back({"empty", {}});
  damaged.push_back({"noise", test::RandomBytes(archive.size(), 2)});
  // A ZIP end record without a comment takes 22 bytes, so the second cut removes it whole, while
  // the first only shortens it by a byte.
  for (const std::size_t keep :
       {archive.size() - 1, archive.size() - 22, archive.size() / 2, std::size_t{30}}) {
    damaged.push_back(
        {"truncated to " + std::to_string(keep), Bytes(archive.begin(), archive.begin() + keep)});
  }
  // Flipped bytes in entry data (deflated and stored), in local headers and in the central directory.
  for (const std::size_t at : {std::size_t{40}, std::size_t{120}, archive.size() / 3, archive.size() / 2,
                               archive.size() - 60, archive.size() - 100}) {
    Bytes flipped = archive;
    // XOR with a value other than zero is sure to change the byte, whatever it was.
    flipped[at] ^= 0x5A;
    damaged.push_back({"flipped at " + std::to_string(at), flipped});
  }
  for (const auto& [what, bytes] : damaged) {
    const auto result = ContentPack::Open(bytes);
    EXPECT_FALSE(result.pack) << what;
    EXPECT_FALSE(result.error.empty()) << what;
  }
}

TEST(ContentPack, AnArchiveWithoutTheManifestIsRefused) {
  Bytes archive = SamplePack();
  // Rename the manifest entry in the local header and the central directory (names are stored as they are).
  const std::string from(ContentPack::kManifestEntry);
  // The new name has the same length, so the sizes and offsets in the archive stay right. The
  // search resumes at the match just changed, which no longer fits, so the loop moves on and ends.
  for (auto it = archive.begin();
       (it = std::search(it, archive.end(), from.begin(), from.end())) != archive.end();) {
    it[from.size() - 1] = 'X';
  }
  const auto result = ContentPack::Open(archive);
  EXPECT_FALSE(result.pack);
  // The text shows that the archive was refused for the absent manifest and not as a damaged file.
  EXPECT_NE(result.error.find("no manifest"), std::string::npos) << result.error;
}

TEST(ContentPack, ManifestForms) {
  struct Case {
    const char* manifest;
    bool valid;
  };
  // The pack name is required and must be a string that is not empty. The scene list may be left
  // out, but if present it must be an array of strings, and unknown fields are ignored. "Scenes/"
  // fails although it is a string, as no scene name is left after the slash.
  const Case cases[] = {
      {R"({"pack":"gameplay","scenes":["Scenes/ScenePlay.scene"]})", true},
      {R"({"pack":"gameplay","extra":1})", true},
      {R"({"scenes":[]})", false},
      {R"({"pack":"","scenes":[]})", false},
      {R"({"pack":7})", false},
      {R"({"pack":"gameplay","scenes":"ScenePlay"})", false},
      {R"({"pack":"gameplay","scenes":[3]})", false},
      {R"({"pack":"gameplay","scenes":["Scenes/"]})", false},
      {R"(["pack"])", false},
      {"not json", false},
  };
  for (const auto& c : cases) {
    ContentPack::Manifest manifest;
    std::string error;
    EXPECT_EQ(ContentPack::ParseManifest(c.manifest, manifest, error), c.valid) << c.manifest;
    // An error text must be present exactly when parsing fails.
    EXPECT_EQ(error.empty(), c.valid) << c.manifest;
  }
  ContentPack::Manifest manifest;
  std::string error;
  ASSERT_TRUE(ContentPack::ParseManifest(cases[0].manifest, manifest, error));
  EXPECT_EQ(manifest.pack, "gameplay");
  // The manifest keeps the full scene path; the shortening to "ScenePlay" shows only in
  // SceneNames.
  EXPECT_EQ(manifest.scenePaths, std::vector<std::string>{"Scenes/ScenePlay.scene"});
}

TEST(ContentPacks, LooksEntriesUpAcrossPacksInOpeningOrder) {
  ContentPacks::Clear();
  // Both packs carry shared.txt with different text, so a lookup reveals which pack answered. The
  // archive is a temporary that ends with the return statement, so the registered pack cannot
  // depend on it for later reads.
  auto add = [](const std::string& name, const std::string& text) {
    ContentPackWriter writer(name);
    writer.AddEntry("shared.txt", std::string_view(text));
    writer.AddEntry(name + ".txt", std::string_view(text));
    std::string error;
    return &ContentPacks::Add(*ContentPack::Open(writer.Finish(error)).pack);
  };
  const ContentPack* first = add("duplicate", "one");
  add("gameplay", "two");
  EXPECT_EQ(ContentPacks::PackNames(), (std::vector<std::string>{"duplicate", "gameplay"}));
  // Adding the second pack must not move the first: its address is still the one Add gave out.
  EXPECT_EQ(ContentPacks::Find("duplicate"), first);
  EXPECT_EQ(ContentPacks::Find("mapnice"), nullptr);
  EXPECT_EQ(ContentPacks::ReadText("shared.txt"), "one");
  EXPECT_EQ(ContentPacks::ReadText("gameplay.txt"), "two");
  EXPECT_EQ(ContentPacks::ReadBytes("gameplay.txt")->size(), 3u);
  EXPECT_EQ(ContentPacks::ReadText("none.txt"), std::nullopt);
  // Opening a pack of the same name again replaces it.
  add("duplicate", "three");
  // The replacement goes to the end of the order instead of taking the old place, so gameplay now
  // answers for shared.txt. The pointer in first belongs to the replaced pack and is not used from
  // here on.
  EXPECT_EQ(ContentPacks::PackNames(), (std::vector<std::string>{"gameplay", "duplicate"}));
  EXPECT_EQ(ContentPacks::ReadText("shared.txt"), "two");
  ContentPacks::Clear();
  EXPECT_EQ(ContentPacks::ReadText("shared.txt"), std::nullopt);
}

}  // namespace
}  // namespace orv
