/*
 * Compares the shipped promotion pictures with freshly drawn ones, and checks that the game covers
 * all differ from each other.
 */
#include "PromotionPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "GameCovers.h"
#include "platform/files/Files.h"
#include "support/TempFolder.h"

namespace orv::art {
namespace {

const std::filesystem::path kPromotion = std::filesystem::path(ORVELLO_CONTENT_DIR) / "promotion";

// The promotion content ships its pictures; they must be what the tool draws from the game files now.
TEST(PromotionPictures, TheShippedPicturesAreWhatTheToolDraws) {
  test::TempFolder folder;
  int games = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kPromotion)) {
    if (entry.path().extension() != ".json") continue;
    // Only the JSON files are copied, so a picture found in the temporary folder must have been
    // drawn by this run.
    std::filesystem::copy_file(entry.path(), folder.path() / entry.path().filename());
    ++games;
  }
  const auto written = WritePromotionPictures(folder.path());
  EXPECT_EQ(written.size(), static_cast<std::size_t>(games));
  // Without a minimum, an empty content folder would pass with nothing compared.
  EXPECT_GE(games, 3);
  for (const auto& file : written) {
    // The comparison is byte for byte, so a change in encoding counts as a difference just as a
    // change in drawing does.
    EXPECT_EQ(Files::ReadAllBytes(file), Files::ReadAllBytes(kPromotion / file.filename()))
        << file.filename() << " differs: run orvello_art --promotion content/promotion";
  }
}

TEST(GameCovers, EveryGameHasItsOwnCover) {
  for (std::size_t a = 0; a < kGameCoverCount; ++a) {
    EXPECT_EQ(GameCover(a).Width(), kGameCoverSize);
    for (std::size_t b = a + 1; b < kGameCoverCount; ++b)
      EXPECT_NE(GameCover(a), GameCover(b)) << a << " " << b;
  }
  // Indices start at 0, which makes the count itself the first invalid one.
  EXPECT_THROW(GameCover(kGameCoverCount), std::out_of_range);
}

}  // namespace
}  // namespace orv::art
