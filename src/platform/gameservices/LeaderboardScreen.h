#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gameservices/GameServices.h"
#include "platform/gameservices/LeaderboardStore.h"

namespace orv {

class Button;
class Engine;
class Image;
class RectTransform;
class ServiceArt;
class Text;

// What the leaderboard screen shows of one board.
struct LeaderboardPage {
  std::vector<LeaderboardEntry> entries;  // highest first
  std::string player;                     // the signed-in player, whose rows are marked
  std::optional<std::int64_t> best;       // that player's best
};

// The leaderboards screen of the local game services, over everything but ads, on a canvas of its own (the
// object it is added to): a tab per board, the ranked entries in a scrolling list (equal scores share a
// rank), the player's best below it and a close button.
class LeaderboardScreen : public Component {
 public:
  static constexpr int kOverlayOrder = 20000;
  static constexpr int kMaxRows = 100;

  using Source = std::function<LeaderboardPage(LeaderboardNames board)>;

  // One line of the list as shown.
  struct Row {
    std::string rank;
    std::string value;
    std::string date;
    bool own = false;
  };

  // Puts the screen up on the score board, on a canvas of its own that survives scene changes.
  static LeaderboardScreen& Open(Engine& engine, Source source);

  explicit LeaderboardScreen(Source source) : source_(std::move(source)) {}

  LeaderboardNames board() const { return board_; }
  void ShowBoard(LeaderboardNames board);
  // Reads the shown board again.
  void Refresh();
  // What the close button does.
  void Close();

  const std::vector<Row>& rows() const { return rows_; }
  std::string bestText() const;
  Button* closeButton() const { return close_.get(); }
  Button* tabButton(LeaderboardNames board) const;
  RectTransform* panel() const { return panel_.get(); }

  // "12,300"; "Stage 7"; "22 Dec 2026" from wall-clock ticks.
  static std::string FormatValue(LeaderboardNames board, std::int64_t value);
  static std::string FormatDate(std::int64_t ticks);

 protected:
  void Awake() override;

 private:
  void Build();
  void BuildHeader(GameObject& panel, const ServiceArt& art);
  void BuildTabs(GameObject& panel, const ServiceArt& art);
  void BuildList(GameObject& panel, const ServiceArt& art);
  void BuildFooter(GameObject& panel);
  void Fill(const LeaderboardPage& page);
  void AddRow(const Row& row, int place, const ServiceArt& art);

  Source source_;
  LeaderboardNames board_ = LeaderboardNames::leaderboard_score;
  std::vector<Row> rows_;
  Ref<RectTransform> panel_;
  Ref<Button> close_;
  Ref<Button> tabs_[2];
  Ref<Text> valueHeading_;
  Ref<RectTransform> content_;
  Ref<Text> empty_;
  Ref<Text> best_;
};

}  // namespace orv
