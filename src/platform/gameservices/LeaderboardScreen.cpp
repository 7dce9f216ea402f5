/*
 * Builds the leaderboard UI in code once, then refills it from pages that the source callback
 * supplies. Awake runs Build and then ShowBoard, which records the board, repaints the tabs and
 * goes through Refresh and Fill to AddRow. A tab click enters at ShowBoard and a caller with new
 * data at Refresh, so both end in the same Fill. Fill replaces the row objects and rows_ together,
 * which keeps the rows a caller can read in step with those drawn.
 */
#include "platform/gameservices/LeaderboardScreen.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/services/ServiceArt.h"
#include "platform/services/ServiceScreen.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Closable.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

namespace {

// Laid out for a screen 720 canvas units high and at least 960 wide (4:3 up to 19.5:9 and wider).
constexpr Vec2 kPanelSize{760, 640};
constexpr float kInset = 32;
// The height holds exactly seven rows: 7 * 44 + 6 * 4 + 2 * 8 = 348. From kListTop at -196 the
// list ends at -544, 16 above the footer texts at -560, so a change of height moves the footer
// too.
constexpr Vec2 kListSize{kPanelSize.x - 2 * kInset, 348};
constexpr float kListTop = -196;
constexpr float kRowHeight = 44;
constexpr float kRowSpacing = 4;
constexpr float kListPadding = 8;

const Color kBackdrop = Color::Bytes(0, 0, 0, 190);
const Color kGold = Color::Bytes(250, 214, 90);
const Color kQuiet = Color::Bytes(150, 156, 178);
// Indexed by rank minus one, so tied entries share a colour.
const std::array<Color, 3> kPodium = {kGold, Color::Bytes(206, 214, 226), Color::Bytes(222, 150, 92)};

// 86,400 seconds of ten million ticks, so one tick is 100 nanoseconds.
constexpr std::int64_t kTicksPerDay = 864'000'000'000;
constexpr std::int64_t kDaysFromYearOneTo1970 = 719'162;

const char* BoardTitle(LeaderboardNames board) {
  return board == LeaderboardNames::leaderboard_level ? "HIGHEST STAGE" : "BEST SCORE";
}

}  // namespace

// The source goes in through the constructor because Awake already asks it for the first page.
LeaderboardScreen& LeaderboardScreen::Open(Engine& engine, Source source) {
  Canvas& canvas = ServiceScreen::CreateCanvas(engine, "Leaderboards", kOverlayOrder);
  return canvas.gameObject().AddComponent<LeaderboardScreen>(std::move(source));
}

std::string LeaderboardScreen::FormatValue(LeaderboardNames board, std::int64_t value) {
  if (board == LeaderboardNames::leaderboard_level) return "Stage " + std::to_string(value);
  // Negating as unsigned keeps the lowest 64-bit value from overflowing; the sign is put back at
  // the end.
  std::string digits = std::to_string(value < 0 ? -static_cast<std::uint64_t>(value) : value);
  // Inserts from the right, so positions still to come do not shift: "1234567" gets a comma at 4,
  // then at 1, giving "1,234,567". Stopping at 0 avoids a leading comma in "123".
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return value < 0 ? "-" + digits : digits;
}

// Counts days from 1 March of year 0, so that a leap day falls at the end of a counted year. Day
// 719,162 of the ticks gives z = 719,468, era 4, day of era 135,080, year of era 369, day of year
// 306 and shifted month 10, which is 1 Jan 1970.
std::string LeaderboardScreen::FormatDate(std::int64_t ticks) {
  // Days since 1 January 1970 to a civil date (the proleptic Gregorian calendar the ticks count in).
  const std::int64_t z = ticks / kTicksPerDay - kDaysFromYearOneTo1970 + 719'468;
  // Division truncates towards zero, so negative days are moved down first to get the floor: z =
  // -1 belongs to era -1, not 0.
  const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const std::int64_t dayOfEra = z - era * 146'097;
  // Takes out the leap days passed so far, so that dividing by 365 gives a year from 0 to 399 even
  // on the era's last day.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March = 0; the 153 is the length of five months in a row, such as March to
  // July.
  const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const std::int64_t month = shifted < 10 ? shifted + 3 : shifted - 9;
  // January and February close the counted year that began the March before, so they belong to the
  // next calendar year.
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return std::to_string(day) + " " + kMonths[month - 1] + " " + std::to_string(year);
}

// Build must come first: Fill uses content_, empty_ and best_ without checking them.
void LeaderboardScreen::Awake() {
  Build();
  ShowBoard(board_);
}

void LeaderboardScreen::ShowBoard(LeaderboardNames board) {
  // Set before Refresh, which asks the source for board_ and formats the values by it.
  board_ = board;
  const ServiceArt art(engine());
  for (const LeaderboardNames each :
       {LeaderboardNames::leaderboard_score, LeaderboardNames::leaderboard_level}) {
    if (Button* tab = tabButton(each)) {
      art.Paint(*tab->gameObject().GetComponent<Image>(), each == board ? "tab_on" : "tab_off",
                each == board ? Color::Bytes(70, 120, 210) : Color::Bytes(60, 64, 84));
    }
  }
  if (valueHeading_) valueHeading_->SetText(board == LeaderboardNames::leaderboard_level ? "STAGE" : "SCORE");
  Refresh();
}

void LeaderboardScreen::Refresh() {
  // Without a source an empty page is shown: the "No entries yet" text and "none yet" as the best.
  Fill(source_ ? source_(board_) : LeaderboardPage{});
}

void LeaderboardScreen::Close() {
  engine().Destroy(gameObject());
}

Button* LeaderboardScreen::tabButton(LeaderboardNames board) const {
  // The enumerator values 0 and 1 are the indices into tabs_, so a new board needs a larger array
  // as well as a place in the loops over the boards.
  return tabs_[static_cast<int>(board)].get();
}

std::string LeaderboardScreen::bestText() const {
  return best_ ? best_->text : std::string();
}

void LeaderboardScreen::Build() {
  GameObject& root = gameObject();
  const ServiceArt art(engine());
  ServiceScreen::CreateBackdrop(root, kBackdrop);

  Image& panel = UiBuilder::CreateImage(root, "Panel", {}, Anchor::kCentre, {}, kPanelSize);
  art.Paint(panel, "panel", Color::Bytes(44, 50, 72));
  panel_ = panel.rectTransform();
  BuildHeader(panel.gameObject(), art);
  BuildTabs(panel.gameObject(), art);
  BuildList(panel.gameObject(), art);
  BuildFooter(panel.gameObject());
  // The back action ends in the same Close as the button.
  auto& back = root.AddComponent<Closable>();
  back.onBack = [this] { Close(); };
}

void LeaderboardScreen::BuildHeader(GameObject& panel, const ServiceArt& art) {
  Image& trophy = UiBuilder::CreateImage(panel, "Trophy", art.sprite("icon_trophy"), Anchor::kTopLeft,
                                         {kInset, -28}, {48, 48});
  // Without trophy art the plain image is tinted gold; a real sprite keeps its own colours.
  if (!trophy.sprite()) trophy.SetColor(kGold);
  Text& title = UiBuilder::CreateText(panel, "Title", "LEADERBOARDS", 36, Anchor::kTopLeft,
                                      {kInset + 64, -28}, {480, 48}, TextAnchor::MiddleLeft);
  title.bold = true;

  Button& close =
      ServiceScreen::CreateCloseButton(panel, art, "button_red", Color::Bytes(200, 70, 60), {-24, -24}, 56);
  close.onClick.AddListener([this] { Close(); });
  close_ = close;
}

void LeaderboardScreen::BuildTabs(GameObject& panel, const ServiceArt& art) {
  constexpr float kGap = 16;
  // (760 - 64 - 16) / 2 = 340, which puts the tabs at x = 32 and x = 388, the second ending at the
  // right inset.
  constexpr float kWidth = (kPanelSize.x - 2 * kInset - kGap) / 2;
  for (const LeaderboardNames board :
       {LeaderboardNames::leaderboard_score, LeaderboardNames::leaderboard_level}) {
    const int index = static_cast<int>(board);
    Button& tab =
        UiBuilder::CreateButton(panel, "Tab", art.sprite("tab_off"), BoardTitle(board), Anchor::kTopLeft,
                                {kInset + index * (kWidth + kGap), -96}, {kWidth, 52});
    // Relies on CreateButton naming its label object "Text".
    tab.gameObject().FindChild("Text")->GetComponent<Text>()->fontSize = 22;
    tab.onClick.AddListener([this, board] { ShowBoard(board); });
    tabs_[index] = tab;
  }
  auto heading = [&panel](const char* text, Vec2 anchor, Vec2 position, float width, TextAnchor alignment) {
    Text& label = UiBuilder::CreateText(panel, "Heading", text, 16, anchor, position, {width, 24}, alignment);
    label.bold = true;
    label.SetColor(kQuiet);
    return Ref<Text>(label);
  };
  heading("RANK", Anchor::kTopLeft, {kInset + 16, -164}, 100, TextAnchor::MiddleLeft);
  // The one heading kept, because ShowBoard changes its text. Its x of 32 + 116 = 148 matches the
  // values in the rows: inset 32, list padding 8 and 108 within the row.
  valueHeading_ = heading("SCORE", Anchor::kTopLeft, {kInset + 116, -164}, 300, TextAnchor::MiddleLeft);
  heading("DATE", Anchor::kTopRight, {-kInset - 16, -164}, 220, TextAnchor::MiddleRight);
}

void LeaderboardScreen::BuildList(GameObject& panel, const ServiceArt& art) {
  Image& view = UiBuilder::CreateImage(panel, "List", {}, Anchor::kTopLeft, {kInset, kListTop}, kListSize);
  art.Paint(view, "panel_inner", Color::Bytes(24, 26, 38));
  view.gameObject().AddComponent<RectMask>();
  auto& scroll = view.gameObject().AddComponent<ScrollView>();
  scroll.horizontal = false;
  scroll.movementType = ScrollView::MovementType::Elastic;

  RectTransform& content = UiBuilder::CreateRect(view.gameObject(), "Content", Anchor::kTopLeft, {}, {0, 0});
  // Anchored along the top edge with a top pivot, the content takes the view's width and grows
  // downwards, and sizeDelta.y is its whole height, as Fill sets it.
  content.anchorMin = {0, 1};
  content.anchorMax = {1, 1};
  content.pivot = {0.5f, 1};
  content.sizeDelta = {0, 0};
  content.SetAnchoredPosition({0, 0});
  auto& column = content.gameObject().AddComponent<VerticalLayoutGroup>();
  column.spacing = kRowSpacing;
  column.padding = {kListPadding, kListPadding, kListPadding, kListPadding};
  // AddRow makes its rows with width 0; the column gives them their real width.
  column.childControlWidth = true;
  scroll.content = content;
  content_ = content;

  Text& empty = UiBuilder::CreateText(view.gameObject(), "Empty", "No entries yet. Win a map to set one.", 22,
                                      Anchor::kCentre, {}, {kListSize.x - 40, 80});
  empty.SetColor(kQuiet);
  empty_ = empty;
}

void LeaderboardScreen::BuildFooter(GameObject& panel) {
  Text& best = UiBuilder::CreateText(panel, "Best", "", 24, Anchor::kTopLeft, {kInset + 8, -560}, {420, 40},
                                     TextAnchor::MiddleLeft);
  best.bold = true;
  best.SetColor(kGold);
  best_ = best;
  UiBuilder::CreateText(panel, "Where", "Kept on this computer", 16, Anchor::kTopRight, {-kInset - 8, -560},
                        {260, 40}, TextAnchor::MiddleRight)
      .SetColor(kQuiet);
}

// Expects entries sorted highest first, since ranks are found by comparing neighbours. Entries
// past kMaxRows are dropped.
void LeaderboardScreen::Fill(const LeaderboardPage& page) {
  rows_.clear();
  // Loops over a copy, because destroying children may change the list being read. Each is
  // deactivated first, so an old row is not shown beside the new ones.
  for (GameObject* old : std::vector<GameObject*>(content_->gameObject().children())) {
    old->SetActive(false);
    engine().Destroy(*old);
  }
  const ServiceArt art(engine());
  bool bestMarked = false;
  int rank = 0;
  const std::size_t count = std::min<std::size_t>(page.entries.size(), kMaxRows);
  for (std::size_t i = 0; i < count; ++i) {
    const LeaderboardEntry& entry = page.entries[i];
    // A tie keeps the rank and the next lower score takes its position: 500, 500, 300 rank 1, 1,
    // 3.
    if (i == 0 || entry.score != page.entries[i - 1].score) rank = static_cast<int>(i) + 1;
    Row row{"#" + std::to_string(rank), FormatValue(board_, entry.score), FormatDate(entry.ticks), false};
    // Marks only the first row with the player's best score; when that lies past the last row
    // shown, none is marked.
    if (!bestMarked && page.best && entry.player == page.player && entry.score == *page.best) {
      row.own = bestMarked = true;
    }
    // Added before the push, because AddRow takes the stripe shade from the size of rows_.
    AddRow(row, rank, art);
    rows_.push_back(std::move(row));
  }
  // Three rows need 16 + 132 + 8 = 156. Zero is handled apart, since count is unsigned and count -
  // 1 would wrap.
  content_->sizeDelta.y = count == 0 ? 0 : 2 * kListPadding + count * kRowHeight + (count - 1) * kRowSpacing;
  // Back to the top, as the scroll position belonged to the previous rows.
  content_->SetAnchoredPosition({0, 0});
  empty_->gameObject().SetActive(count == 0);
  best_->SetText(std::string("Your best: ") + (page.best ? FormatValue(board_, *page.best) : "none yet"));
}

void LeaderboardScreen::AddRow(const Row& row, int place, const ServiceArt& art) {
  Image& line = UiBuilder::CreateImage(content_->gameObject(), "Row", art.sprite("white"), Anchor::kTopLeft,
                                       {}, {0, kRowHeight});
  line.type = Image::Type::Simple;
  line.SetColor(row.own ? Color::Bytes(250, 214, 90, 48)
                        : Color::Bytes(255, 255, 255, rows_.size() % 2 ? 8 : 18));
  line.raycastTarget = false;
  GameObject& r = line.gameObject();
  Text& rank = UiBuilder::CreateText(r, "Rank", row.rank, 22, Anchor::kLeft, {16, 0}, {90, kRowHeight},
                                     TextAnchor::MiddleLeft);
  rank.bold = true;
  // The place starts at 1; from the fourth on the text keeps its default colour.
  if (place <= static_cast<int>(kPodium.size())) rank.SetColor(kPodium[place - 1]);
  Text& value = UiBuilder::CreateText(r, "Value", row.value, 24, Anchor::kLeft, {108, 0}, {320, kRowHeight},
                                      TextAnchor::MiddleLeft);
  value.bold = true;
  if (row.own) value.SetColor(kGold);
  UiBuilder::CreateText(r, "Date", row.date, 18, Anchor::kRight, {-16, 0}, {220, kRowHeight},
                        TextAnchor::MiddleRight)
      .SetColor(kQuiet);
}

}  // namespace orv
