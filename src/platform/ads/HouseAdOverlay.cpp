/*
 * Shows a full-screen house ad on a canvas of its own, runs its clock and tells the caller a
 * single time whether it was watched to the end. Open creates the canvas and the component; Awake
 * builds the widgets and shows the first state; after that Update advances elapsed_ and Show works
 * out the picture, the bar, the texts and the close button from it. Build has to come before Show,
 * which uses the texts and the button without a null check. Close and OnDestroy both end in
 * Report, where reported_ lets just the first answer through.
 */
#include "platform/ads/HouseAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/services/ServiceArt.h"
#include "platform/services/ServiceScreen.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Closable.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

namespace {

// Laid out for a screen 720 canvas units high and at least 960 wide (4:3 up to 19.5:9 and wider).
constexpr Vec2 kCardSize{904, 480};
constexpr float kPieceSize = 22;
constexpr float kFramePadding = 12;
constexpr float kBarWidth = 640;
constexpr float kBarHeight = 20;
// The picture is complete this far into the ad.
constexpr float kDrawnAt = 0.8f;

const Color kBackdrop = Color::Bytes(14, 12, 26, 246);
const Color kCaption = Color::Bytes(250, 214, 90);
const Color kBody = Color::Bytes(208, 212, 228);
const Color kQuiet = Color::Bytes(150, 156, 178);
const Color kBadgeText = Color::Bytes(60, 40, 8);

// Null stands for an empty cell, which BuildPicture leaves out.
const char* PieceSprite(char kind, int column, int row) {
  switch (kind) {
    case 'b': {
      static const char* const bricks[] = {"tile_brick_01", "tile_brick_02", "tile_brick_03",
                                           "tile_brick_04"};
      // The four brick pictures repeat in blocks of two by two, chosen by whether row and column
      // are odd. Row 3, column 2 gives 1 * 2 + 0 = 2, which is "tile_brick_03".
      return bricks[(row % 2) * 2 + column % 2];
    }
    case 's':
      return "tile_steel";
    case 'w':
      return "tile_water_0";
    case 'f':
      return "tile_forest";
    case 'n':
      return "tile_snow";
    default:
      return nullptr;
  }
}

// A plain colour for a piece when the tile pictures are missing.
Color PieceColour(char kind) {
  // Snow has no case of its own and takes the near-white default. Letters without a sprite don't
  // get this far.
  switch (kind) {
    case 'b':
      return Color::Bytes(196, 84, 52);
    case 's':
      return Color::Bytes(178, 182, 190);
    case 'w':
      return Color::Bytes(48, 104, 214);
    case 'f':
      return Color::Bytes(60, 150, 60);
    default:
      return Color::Bytes(232, 236, 244);
  }
}

}  // namespace

HouseAdOverlay::HouseAdOverlay(Kind kind, const HouseAd& ad, float lengthSeconds, Closed closed)
    : kind_(kind), ad_(ad), length_(std::max(0.0f, lengthSeconds)), closed_(std::move(closed)) {}

HouseAdOverlay& HouseAdOverlay::Open(Engine& engine, Kind kind, const HouseAd& ad, float lengthSeconds,
                                     Closed closed) {
  Canvas& canvas = ServiceScreen::CreateCanvas(engine, "HouseAd", kOverlayOrder);
  // The component lives on the canvas's object, so destroying that one object removes the whole
  // ad.
  return canvas.gameObject().AddComponent<HouseAdOverlay>(kind, ad, lengthSeconds, std::move(closed));
}

float HouseAdOverlay::secondsLeft() const {
  return std::max(0.0f, length_ - elapsed_);
}

// A rewarded video may be left early, at the cost of the reward; an interstitial has to run out
// first.
bool HouseAdOverlay::closable() const {
  return kind_ == Kind::RewardedVideo || watchedToEnd();
}

void HouseAdOverlay::Close() {
  if (reported_ || !closable()) return;
  // Reported before the object is destroyed: OnDestroy reports false, which would turn a fully
  // watched ad into an unwatched one if it came first.
  Report(watchedToEnd());
  engine().Destroy(gameObject());
}

void HouseAdOverlay::Awake() {
  // Unscaled time keeps the ad running while the game's own time is slowed or stopped.
  startedAt_ = time().unscaledTime;
  Build();
  Show();
}

void HouseAdOverlay::Update() {
  if (reported_) return;
  // Measured from the start rather than summed up frame by frame, so no rounding error builds up.
  // The cap makes elapsed_ land exactly on length_: 5.02 s into a 5 s ad it is 5.
  elapsed_ = static_cast<float>(std::min<double>(length_, time().unscaledTime - startedAt_));
  Show();
}

void HouseAdOverlay::OnDestroy() {
  // Reached without Close when the canvas goes away for another reason; the caller still gets its
  // answer, as not watched.
  Report(false);
}

void HouseAdOverlay::Report(bool watched) {
  if (reported_) return;
  // Set before the call, so a callback that leads back here, for instance by destroying the
  // overlay, gets no second answer.
  reported_ = true;
  if (closed_) closed_(watched);
}

void HouseAdOverlay::Build() {
  GameObject& root = gameObject();
  const ServiceArt art(engine());
  ServiceScreen::CreateBackdrop(root, kBackdrop);
  BuildHeader(root, art);
  BuildCard(root, art);
  // Interstitials have no bar: progress_ stays empty for them and Show checks for that. The status
  // line below moves up to 64 to clear the bar, whose top is at 36 + 20 = 56.
  if (kind_ == Kind::RewardedVideo) BuildProgress(root, art);
  status_ = UiBuilder::CreateText(root, "Status", "", 20, Anchor::kBottom,
                                  {0, kind_ == Kind::RewardedVideo ? 64.0f : 40.0f}, {kCardSize.x, 30});
  status_->SetColor(kQuiet);
  // The back key closes the ad as its close button does, and not before that button works.
  auto& back = root.AddComponent<Closable>();
  back.onBack = [this] { Close(); };
  back.mayClose = [this] { return closable(); };
  // Needs close_, so the header has to be built earlier.
  back.firstFocus = close_;
}

void HouseAdOverlay::BuildHeader(GameObject& root, const ServiceArt& art) {
  Image& badge = UiBuilder::CreateImage(root, "Badge", {}, Anchor::kTopLeft, {24, -28}, {64, 40});
  art.Paint(badge, "button_yellow", kCaption);
  Text& badgeText =
      UiBuilder::CreateText(badge.gameObject(), "Text", "AD", 22, Anchor::kCentre, {}, {64, 40});
  badgeText.bold = true;
  badgeText.SetColor(kBadgeText);
  UiBuilder::CreateText(root, "Sponsor", "Orvello house ad", 20, Anchor::kTopLeft, {104, -28}, {320, 40},
                        TextAnchor::MiddleLeft)
      .SetColor(kQuiet);

  Button& close = ServiceScreen::CreateCloseButton(root, art, "button_grey", kQuiet, {-24, -24}, 64);
  // White leaves the face undimmed while the button is disabled, since it then serves as the
  // seconds counter.
  close.colors.disabled = Color::White();
  close.onClick.AddListener([this] { Close(); });
  close_ = close;
  // Relies on CreateCloseButton making children named "Icon" and "Text"; both are used without a
  // null check.
  closeIcon_ = close.gameObject().FindChild("Icon")->GetComponent<Image>();
  closeLabel_ = close.gameObject().FindChild("Text")->GetComponent<Text>();

  // Ends 108 units from the right edge: 24 of margin, the 64-wide close button and a gap of 20.
  countdown_ = UiBuilder::CreateText(root, "Countdown", "", 24, Anchor::kTopRight, {-108, -24}, {420, 64},
                                     TextAnchor::MiddleRight);
  countdown_->bold = true;
}

void HouseAdOverlay::BuildCard(GameObject& root, const ServiceArt& art) {
  Image& card = UiBuilder::CreateImage(root, "Card", {}, Anchor::kCentre, {0, 4}, kCardSize);
  art.Paint(card, "panel", Color::Bytes(44, 50, 72));
  card.raycastTarget = false;
  GameObject& c = card.gameObject();
  BuildPicture(c, art);

  // The text column starts after a margin of 40, the framed picture and a gap of 36. The frame's
  // side is worked out again as kFrame in BuildPicture, and the two have to agree.
  constexpr float kColumn = 40 + kPieceSize * HouseAd::kPictureSize + 2 * kFramePadding + 36;
  constexpr float kWidth = kCardSize.x - kColumn - 40;
  Text& brand = UiBuilder::CreateText(c, "Brand", "ORVELLO", 20, Anchor::kTopLeft, {kColumn, -52},
                                      {kWidth, 28}, TextAnchor::MiddleLeft);
  brand.bold = true;
  brand.SetColor(kCaption);
  Text& title = UiBuilder::CreateText(c, "Title", std::string(ad_.title), 40, Anchor::kTopLeft,
                                      {kColumn, -84}, {kWidth, 56}, TextAnchor::MiddleLeft);
  title.bold = true;
  UiBuilder::CreateText(c, "Text", std::string(ad_.text), 22, Anchor::kTopLeft, {kColumn, -156},
                        {kWidth, 180}, TextAnchor::UpperLeft)
      .SetColor(kBody);
  Text& where = UiBuilder::CreateText(c, "Where", std::string(ad_.whereToFind), 22, Anchor::kTopLeft,
                                      {kColumn, -388}, {kWidth, 40}, TextAnchor::MiddleLeft);
  where.bold = true;
  where.SetColor(kCaption);
}

void HouseAdOverlay::BuildPicture(GameObject& card, const ServiceArt& art) {
  constexpr float kFrame = kPieceSize * HouseAd::kPictureSize + 2 * kFramePadding;
  Image& frame = UiBuilder::CreateImage(card, "Picture", {}, Anchor::kLeft, {40, 0}, {kFrame, kFrame});
  art.Paint(frame, "panel_inner", Color::Bytes(24, 26, 38));
  frame.raycastTarget = false;
  // Drawn from the bottom row up, each row in the other direction from the last, as a pen would.
  for (int row = HouseAd::kPictureSize - 1; row >= 0; --row) {
    const bool leftToRight = (HouseAd::kPictureSize - 1 - row) % 2 == 0;
    // The order in which pieces are added to pieces_ is the order in which Show reveals them. The
    // bottom row runs from column 0 to the right, and the row above it starts at the last column.
    for (int step = 0; step < HouseAd::kPictureSize; ++step) {
      const int column = leftToRight ? step : HouseAd::kPictureSize - 1 - step;
      const char kind = ad_.picture[row][column];
      const char* sprite = PieceSprite(kind, column, row);
      if (!sprite) continue;
      // Rows count downwards, so y is negative. The piece at row 2, column 1 sits at {12 + 22, -12
      // - 44} = {34, -56} inside the frame.
      Image& piece = UiBuilder::CreateImage(
          frame.gameObject(), "Piece", {}, Anchor::kTopLeft,
          {kFramePadding + column * kPieceSize, -kFramePadding - row * kPieceSize}, {kPieceSize, kPieceSize});
      art.Paint(piece, sprite, PieceColour(kind));
      piece.raycastTarget = false;
      piece.gameObject().SetActive(false);
      pieces_.emplace_back(piece.gameObject());
    }
  }
}

void HouseAdOverlay::BuildProgress(GameObject& root, const ServiceArt& art) {
  Image& back =
      UiBuilder::CreateImage(root, "Progress", {}, Anchor::kBottom, {0, 36}, {kBarWidth, kBarHeight});
  art.Paint(back, "bar_back", Color::Bytes(40, 44, 60));
  back.raycastTarget = false;
  // Anchored on the left with no width, so it grows to the right as Show sets its width.
  Image& fill = UiBuilder::CreateImage(back.gameObject(), "Fill", {}, Anchor::kLeft, {}, {0, kBarHeight});
  art.Paint(fill, "bar_fill", kCaption);
  fill.raycastTarget = false;
  progress_ = fill;
}

void HouseAdOverlay::Show() {
  // An ad of no length counts as fully played, which also avoids dividing by zero.
  const float played = length_ > 0 ? elapsed_ / length_ : 1;
  // Rounded up, so the first piece appears as soon as the clock moves. With 100 pieces, 4 s into a
  // 10 s ad gives 0.4 / 0.8 = 0.5 and so 50 pieces; from 8 s on the count stays at 100.
  const auto drawn = static_cast<std::size_t>(std::ceil(std::min(1.0f, played / kDrawnAt) * pieces_.size()));
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (pieces_[i]) pieces_[i]->SetActive(i < drawn);
  }
  if (progress_) {
    // The fill's sliced ends need its full height in width before it shows.
    const float width = kBarWidth * played;
    progress_->rectTransform()->sizeDelta.x = width;
    // The fill appears at 20 of 640 units, a thirty-second of the ad: after half a second of a 16
    // s one.
    progress_->gameObject().SetActive(width >= kBarHeight);
  }

  // Rounded up, so the last part of a second still reads 1 and not 0.
  const int left = static_cast<int>(std::ceil(secondsLeft()));
  const bool rewarded = kind_ == Kind::RewardedVideo;
  if (!watchedToEnd()) {
    countdown_->SetText(rewarded ? "Reward in " + std::to_string(left) + " s"
                                 : "Close in " + std::to_string(left));
    status_->SetText(rewarded ? "Watch to the end to earn the reward" : "");
    // Until an interstitial can be closed its button counts the seconds down.
    close_->SetInteractable(closable());
    closeIcon_->gameObject().SetActive(closable());
    closeLabel_->SetText(closable() ? "" : std::to_string(left));
    return;
  }
  // The end state is set a single time; later frames leave the texts and the button's face alone.
  if (endShown_) return;
  endShown_ = true;
  countdown_->SetText("");
  close_->SetInteractable(true);
  closeIcon_->gameObject().SetActive(true);
  closeLabel_->SetText("");
  if (rewarded) {
    status_->SetText("Reward earned. Close the video to collect it.");
    status_->SetColor(kCaption);
    ServiceArt(engine()).Paint(*close_->gameObject().GetComponent<Image>(), "button_green", kCaption);
  }
}

}  // namespace orv
