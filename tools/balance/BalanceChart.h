#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BalanceTable.h"
#include "platform/codec/RgbaImage.h"
#include "platform/render/Font.h"

namespace orv::balance {

// The difficulty curve as a picture: one bar per stage for the win rate (left axis, 0 to 100 %) and a line
// through the median match times (right axis, game seconds), with a title, a legend and labelled axes.
class BalanceChart {
 public:
  static constexpr int kWidth = 1000;
  static constexpr int kHeight = 560;

  // A stage without matches that ran shows neither bar nor point, and a dash where its bar would be.
  // `font` nullptr draws with the default font.
  static RgbaImage Draw(const std::vector<StageSummary>& stages, const std::string& title,
                        const FontPtr& font);
  // Writes a picture as PNG, making the folder; throws std::runtime_error when it cannot.
  static void Write(const RgbaImage& picture, const std::filesystem::path& path);
};

}  // namespace orv::balance
