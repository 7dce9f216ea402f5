#include "battlefield/PackSummary.h"

#include <cstdio>

#include "battlefield/GRIVFlashScene.h"
#include "platform/content/ContentPacks.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace orv {

namespace {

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
    const ContentPack* pack = ContentPacks::Find(name);
    char line[160];
    std::snprintf(line, sizeof line, "  %-13s %5zu entries", name.c_str(), pack->entryCount());
    std::string text = line;
    if (!pack->scenePaths().empty()) {
      text += ", scenes:";
      for (const auto& scene : pack->SceneNames()) text += " " + scene;
    }
    lines.push_back(text);
  }
  lines.push_back("scenes: menu \"" + GRIVFlashScene::SceneMenu() + "\", battle \"" + GRIVFlashScene::ScenePlay() +
                  "\", editor \"" + GRIVFlashScene::SceneConstruction() + "\"");
  // "Map_*.json" would also count own-map names, which never live in the campaign pack.
  lines.push_back("records: " + std::to_string(CountEntries(ContentPacks::Find(GRIVFlashScene::kPackClassic), "Map_*.json")) +
                  " campaign maps, " +
                  std::to_string(CountEntries(ContentPacks::Find(GRIVFlashScene::kPackNice), "MapNice_*.json")) +
                  " picture maps");
  return lines;
}

void PackSummary::Start() {
  if (!GRIVFlashScene::PacksOpen()) return;
  lines_ = Describe();
  for (const auto& line : lines_) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace orv
