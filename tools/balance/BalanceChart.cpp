/*
 * Paints the stage summaries into an off-screen picture and saves pictures as PNG files. Draw
 * works in layers, and the order matters because later shapes cover earlier ones: title and
 * legend, axes, bars with stage numbers, the median line, its points, and last the percentages.
 * The right-hand scale must be settled before the axes and the line, since both divide by the same
 * top value. Drawing goes through a small wrapper that holds the renderer, the font and the text
 * renderer for one picture.
 */
#include "BalanceChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/codec/Png.h"
#include "platform/files/Files.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"

namespace orv::balance {
namespace {

constexpr Color kPaper = Color::Bytes(250, 250, 247);
constexpr Color kInk = Color::Bytes(40, 42, 48);
constexpr Color kGrid = Color::Bytes(222, 222, 218);
constexpr Color kBar = Color::Bytes(74, 156, 96);
constexpr Color kLine = Color::Bytes(222, 122, 30);

// The plot area is what these margins leave of the picture: x from 78 to 914 and y from 104 to
// 496, so 836 by 392 pixels. The margins hold the tick labels, stage numbers and legend, whose
// offsets are measured from these edges.
constexpr float kLeft = 78, kRight = BalanceChart::kWidth - 86;
constexpr float kTop = 104, kBottom = BalanceChart::kHeight - 64;
constexpr float kTitleSize = 22, kLabelSize = 15, kValueSize = 13;

// The top of the time axis: the least of a few round multiples of a power of ten that is at least `value`
// (at least 10), chosen so that its quarters are round too (1200 s, the longest match, gives 1200).
double NiceCeiling(double value) {
  // Also covers a chart without any median, where the longest time is 0: the logarithm is never
  // taken of 0, and the result is never 0, so callers can divide by it.
  if (value <= 10) return 10;
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  // For 130 the power is 100 and the steps give 100, 120, then 160, which is returned. For 95.3
  // the power is 10 and even 8 gives only 80, so the loop runs out and the result is 100.
  for (double step : {1.0, 1.2, 1.6, 2.0, 2.4, 3.0, 4.0, 5.0, 6.0, 8.0}) {
    if (step * power >= value) return step * power;
  }
  return 10 * power;
}

std::string Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

class Canvas {
 public:
  Canvas(Renderer& renderer, const FontPtr& font) : renderer_(renderer), font_(font) {}

  void Text(const std::string& text, ScreenRect rect, float size, TextAnchor anchor, Color color = kInk,
            float outline = 0) {
    TextStyle style{font_, size, color, anchor};
    style.wrap = false;
    style.outlineWidth = outline;
    style.outlineColor = kPaper;
    text_.Draw(renderer_, text, rect, style);
  }
  // Draws a line of any slope by stamping squares along it. The step count is the longer of the
  // two extents, so neighbouring stamps are at most a pixel apart; the floor of 1 keeps two equal
  // points from dividing by zero.
  void Line(Vec2 from, Vec2 to, float thickness, Color color) {
    const float steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1.0f});
    // The extent may be fractional, so the last stamp can stop less than a pixel short of the end:
    // with 3.5 steps, i ends at 3 and t at about 0.86.
    for (float i = 0; i <= steps; ++i) {
      const float t = i / steps;
      Dot({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, thickness, color);
    }
  }
  void Dot(Vec2 at, float size, Color color) {
    renderer_.FillRect({at.x - size / 2, at.y - size / 2, size, size}, color);
  }
  void Fill(ScreenRect rect, Color color) { renderer_.FillRect(rect, color); }

 private:
  Renderer& renderer_;
  FontPtr font_;
  TextRenderer text_;
};

void DrawAxes(Canvas& canvas, double timeTop) {
  // Both scales share these five lines, 98 pixels apart. With a top of 1200 s, tick 1 sits at y =
  // 398 and reads 25 % on the left and 300 s on the right.
  for (int tick = 0; tick <= 4; ++tick) {
    const float y = kBottom - (kBottom - kTop) * static_cast<float>(tick) / 4;
    canvas.Fill({kLeft, y, kRight - kLeft, 1}, tick == 0 ? kInk : kGrid);
    canvas.Text(std::to_string(tick * 25) + " %", {kLeft - 66, y - 10, 58, 20}, kLabelSize,
                TextAnchor::MiddleRight, kBar);
    canvas.Text(Format("%.0f s", timeTop * tick / 4), {kRight + 8, y - 10, 78, 20}, kLabelSize,
                TextAnchor::MiddleLeft, kLine);
  }
  canvas.Fill({kLeft, kTop, 1, kBottom - kTop}, kInk);
  canvas.Fill({kRight, kTop, 1, kBottom - kTop}, kInk);
  canvas.Text("win rate", {kLeft - 70, kTop - 34, 140, 20}, kLabelSize, TextAnchor::MiddleCenter, kBar);
  canvas.Text("median time", {kRight - 70, kTop - 34, 140, 20}, kLabelSize, TextAnchor::MiddleCenter, kLine);
  canvas.Text("stage", {kLeft, kBottom + 32, kRight - kLeft, 24}, kLabelSize, TextAnchor::MiddleCenter);
}

void DrawLegend(Canvas& canvas) {
  const float y = 52;
  canvas.Fill({kLeft + 150, y + 3, 22, 14}, kBar);
  canvas.Text("matches won, of those that ran", {kLeft + 180, y, 280, 20}, kLabelSize,
              TextAnchor::MiddleLeft);
  canvas.Line({kLeft + 480, y + 10}, {kLeft + 510, y + 10}, 3, kLine);
  canvas.Dot({kLeft + 495, y + 10}, 8, kLine);
  canvas.Text("median match time, game seconds, won and lost", {kLeft + 518, y, 340, 20}, kLabelSize,
              TextAnchor::MiddleLeft);
}

}  // namespace

RgbaImage BalanceChart::Draw(const std::vector<StageSummary>& stages, const std::string& title,
                             const FontPtr& font) {
  const auto renderer = Renderer::CreateOffscreen(kWidth, kHeight);
  if (!renderer) throw std::runtime_error("no off-screen renderer");
  renderer->BeginFrame(kPaper);
  Canvas canvas(*renderer, font);
  canvas.Text(title, {16, 12, kWidth - 32, 30}, kTitleSize, TextAnchor::MiddleCenter);
  DrawLegend(canvas);

  double longest = 0;
  // A stage without a median counts as 0 here and so has no say in the scale.
  for (const StageSummary& s : stages) longest = std::max(longest, s.medianGameSeconds.value_or(0));
  const double timeTop = NiceCeiling(longest);
  DrawAxes(canvas, timeTop);

  // Twelve stages get about 69.7 pixels each. The minimum of 1 keeps an empty list from dividing
  // by zero.
  const float slot = (kRight - kLeft) / static_cast<float>(std::max<std::size_t>(stages.size(), 1));
  const float height = kBottom - kTop;
  const auto middle = [&](std::size_t i) { return kLeft + slot * (static_cast<float>(i) + 0.5f); };
  // Centre of the stage's slot, at a height in proportion to the axis top: 600 s of 1200 lands at
  // y = 300, halfway up. Nothing for a stage without a median, so callers test it before use.
  const auto point = [&](std::size_t i) -> std::optional<Vec2> {
    const auto median = stages[i].medianGameSeconds;
    if (!median) return std::nullopt;
    return Vec2{middle(i), kBottom - height * static_cast<float>(*median / timeTop)};
  };
  // Reads winRate without a check, so call it only for a stage that has one.
  const auto barTop = [&](std::size_t i) {
    return kBottom - height * static_cast<float>(*stages[i].winRate);
  };
  for (std::size_t i = 0; i < stages.size(); ++i) {
    canvas.Text(std::to_string(stages[i].stage), {middle(i) - slot / 2, kBottom + 6, slot, 20}, kLabelSize,
                TextAnchor::MiddleCenter);
    const float barWidth = slot * 0.56f;
    if (stages[i].winRate)
      canvas.Fill({middle(i) - barWidth / 2, barTop(i), barWidth, kBottom - barTop(i)}, kBar);
  }
  for (std::size_t i = 1; i < stages.size(); ++i) {
    // A stage without a median breaks the line on both sides instead of being bridged or drawn as
    // zero.
    if (point(i - 1) && point(i)) canvas.Line(*point(i - 1), *point(i), 3, kLine);
  }
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (point(i)) canvas.Dot(*point(i), 9, kLine);
  }
  // The values last, edged with the paper's colour, so that the line never hides them.
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const bool ran = stages[i].winRate.has_value();
    // std::round takes halves away from zero, so a rate of 0.625 shows as 63 %; the format then
    // has no fraction left to round.
    canvas.Text(ran ? Format("%.0f %%", std::round(*stages[i].winRate * 100)) : "-",
                {middle(i) - slot / 2, (ran ? barTop(i) : kBottom) - 20, slot, 18}, kValueSize,
                TextAnchor::MiddleCenter, kInk, 2);
  }
  // The frame has to be ended before its pixels are read back.
  renderer->EndFrame();
  return renderer->ReadPixels();
}

void BalanceChart::Write(const RgbaImage& picture, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> png = Png::Encode(picture);
  std::error_code error;
  // A bare file name has an empty parent path and needs no folder. Failing to make the folder does
  // not throw at this point; the write below decides.
  if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), error);
  // An empty encoding counts as a failure too, and is tested first so that no empty file is
  // written.
  if (png.empty() || !Files::WriteAllBytes(path, png, error)) {
    throw std::runtime_error("cannot write " + path.string() + (error ? ": " + error.message() : ""));
  }
}

}  // namespace orv::balance
