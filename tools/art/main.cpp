// orvello_art: draws the game's sprite sheets from the sources under content/art and stages them for the
// packs.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArtSource.h"
#include "ContactSheet.h"
#include "ContentSheets.h"
#include "NotificationIcons.h"
#include "Preview.h"
#include "PromotionPictures.h"

// Runs one of two jobs: promotion pictures, or the sheets with their optional icons, contact
// sheets and previews. Exit codes set here are 0 for success, 1 for an error while drawing or
// writing, and 2 when the options ask for no work.
int main(int argc, char** argv) {
  CLI::App app{"Draws Orvello's sprite sheets (PNG + atlas JSON) from the art sources."};
  std::string sourceDir;
  std::string stageDir;
  std::string contactDir;
  std::string promotionDir;
  std::string iconsDir;
  std::vector<std::string> expected;
  app.add_option("--source", sourceDir, "folder of the .art sources (content/art)");
  app.add_option("--promotion", promotionDir,
                 "draw the pictures the promotion server's game files name (content/promotion)");
  app.add_option("--stage", stageDir, "staging folder: sheets go to <stage>/<pack>/sprites/");
  app.add_option("--contact", contactDir,
                 "also write a labelled contact sheet of every sheet, and battle previews, into this folder");
  app.add_option(
      "--icons", iconsDir,
      "also draw the pictures of the desktop notifications (icon_0.png, icon_1.png) into this folder");
  app.add_option("--expect", expected, "the build's list of sheets as pack/name; any difference is an error");
  // Returns from main on a bad option and on --help.
  CLI11_PARSE(app, argc, argv);
  // Promotion pictures need no art sources, so this job comes before the --source check and
  // returns; the other options are then ignored.
  if (!promotionDir.empty()) {
    try {
      const auto written = orv::art::WritePromotionPictures(promotionDir);
      // The list arrives once all pictures are written, so a run that throws prints none of them.
      for (std::size_t i = 0; i < written.size(); ++i) {
        std::printf("art [%zu/%zu] %s\n", i + 1, written.size(), written[i].string().c_str());
      }
      return 0;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "orvello_art: %s\n", error.what());
      return 1;
    }
  }
  // A source alone is not enough: at least one of the three output folders must be given too.
  if (sourceDir.empty() || (stageDir.empty() && contactDir.empty() && iconsDir.empty())) {
    std::fprintf(stderr,
                 "orvello_art: nothing to do: give --source with --stage, --contact and/or --icons, or "
                 "--promotion\n");
    return 2;
  }
  try {
    const orv::art::ArtSource source = orv::art::ArtSource::LoadFolder(sourceDir);
    // Icons come straight from the sources. When they are the only output, the run ends before the
    // sheets are built, and --expect is not compared.
    if (!iconsDir.empty()) {
      for (const auto& file : orv::art::WriteNotificationIcons(source, iconsDir))
        std::printf("art: notification icon %s\n", file.string().c_str());
      if (stageDir.empty() && contactDir.empty()) return 0;
    }
    const std::vector<orv::art::PackSheet> sheets = orv::art::BuildContentSheets(source);
    if (!expected.empty()) {
      std::vector<std::string> made;
      for (const orv::art::PackSheet& entry : sheets) made.push_back(entry.pack + "/" + entry.sheet.Name());
      // Compares element by element, so the same names in another order also fail. It happens
      // before the first sheet is written, so a mismatch leaves the staging folder untouched;
      // requested icons have already been drawn by then.
      if (made != expected) throw std::runtime_error("the build's sheet list differs from the sheets drawn");
    }
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      const orv::art::PackSheet& entry = sheets[i];
      std::printf("art [%zu/%zu] %s/sprites/%s: %zu sprites, %zu animations\n", i + 1, sheets.size(),
                  entry.pack.c_str(), entry.sheet.Name().c_str(), entry.sheet.Sprites().size(),
                  entry.sheet.Animations().size());
      // Staging and contact sheets are independent: either folder may be given without the other.
      if (!stageDir.empty()) entry.sheet.Write(std::filesystem::path(stageDir) / entry.pack / "sprites");
      if (!contactDir.empty()) orv::art::WriteContactSheet(entry.sheet, contactDir);
    }
    if (!contactDir.empty()) {
      // Previews combine sprites from several sheets, so they take the whole list after the loop
      // and not one sheet at a time.
      orv::art::WritePreviews(sheets, contactDir);
      std::printf("art: contact sheets and screen previews in %s\n", contactDir.c_str());
    }
  } catch (const std::exception& error) {
    // Sheets written before the error stay on disk; the exit code tells the build not to use them
    // as a full set.
    std::fprintf(stderr, "orvello_art: %s\n", error.what());
    return 1;
  }
  return 0;
}
