/*
 * Collects facts about the open content packs as lines of text, then prints them and puts them on
 * a canvas. Describe does the collecting and needs no component, so it can be called on its own.
 * Start first checks that the packs are open, then keeps the result in lines_ and uses the same
 * lines for both outputs.
 */
#include "battlefield/PackSummary.h"

#include <cstdio>

#include "battlefield/GRIVFlashScene.h"
#include "platform/content/ContentPacks.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

namespace {

// Only 1 takes the singular: 0 gives "0 entries", 1 gives "1 entry".
std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A null pack counts as 0, so a pack that Find does not return still gets a figure in the records
// line.
std::size_t CountEntries(const ContentPack* pack, std::string_view pattern) {
  if (!pack) return 0;
  std::size_t count = 0;
  for (const auto& entry : pack->EntryNames()) count += Files::MatchesPattern(entry, pattern) ? 1 : 0;
  return count;
}

}  // namespace

std::vector<std::string> PackSummary::Describe() {
  std::vector<std::string> lines;
  const auto names = ContentPacks::PackNames();
  lines.push_back("content packs: " + std::to_string(names.size()) + " open");
  for (const auto& name : names) {
    // Used without a null check: this relies on Find returning a pack for every name PackNames
    // lists.
    const ContentPack* pack = ContentPacks::Find(name);
    std::string text = "  " + name + ": " + Count(pack->entryCount(), "entry", "entries");
    if (!pack->scenePaths().empty()) {
      text += ", scenes:";
      for (const auto& scene : pack->SceneNames()) text += " " + scene;
    }
    lines.push_back(text);
  }
  lines.push_back("scenes: menu \"" + GRIVFlashScene::SceneMenu() + "\", battle \"" + GRIVFlashScene::ScenePlay() +
                  "\", editor \"" + GRIVFlashScene::SceneConstruction() + "\"");
  const auto classic = CountEntries(ContentPacks::Find(GRIVFlashScene::kPackClassic), "Map_*.json");
  const auto nice = CountEntries(ContentPacks::Find(GRIVFlashScene::kPackNice), "MapNice_*.json");
  lines.push_back("records: " + Count(classic, "campaign map", "campaign maps") + ", " +
                  Count(nice, "picture map", "picture maps"));
  return lines;
}

void PackSummary::Start() {
  if (!GRIVFlashScene::PacksOpen()) return;
  lines_ = Describe();
  std::string text;
  for (const auto& line : lines_) {
    std::printf("%s\n", line.c_str());
    text += line + "\n";
  }
  // Pushes the lines out now, as standard output may be held in a buffer when it goes to a pipe or
  // file.
  std::fflush(stdout);

  GameObject& root = UiBuilder::CreateCanvas(engine(), "PackSummaryCanvas").gameObject();
  Text& title = UiBuilder::CreateText(root, "Title", "Orvello", 48, {0.5f, 1}, {0, -40}, {1180, 64});
  title.bold = true;
  UiBuilder::CreateText(root, "Summary", text, 22, {0.5f, 1}, {0, -130}, {1000, 520}, TextAnchor::UpperLeft);
}

}  // namespace orv
