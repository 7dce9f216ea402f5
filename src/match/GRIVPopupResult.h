#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "match/GRIVPopupBase.h"

namespace orv {

class Button;
class Text;

// The result summary of a won map. It records the win (stars, the next map unlocked, the map pointer moved
// on, best score and leaderboards), then counts up, row by row, the enemies of each kind that came and the
// power-ups taken with their points, shows the total and the stars, and offers its buttons: "NEXT" or "MENU",
// replay and back. It is the one place where campaign progress advances.
class GRIVPopupResult : public GRIVPopupBase {
 public:
  // Set when the scene is built. Rows: kinds 1 to 4, then power-ups; each with the texts "Count" and
  // "Points". Stars: each the empty picture with the filled one, "Filled", over it.
  std::array<Ref<GameObject>, 5> _lsTanks;
  Ref<Text> _txtBestScore, _txtScore, _txtLevel, _txtBtnNext, _txtNumberDestroy, _txtTitleModePlay, _txtLife;
  Ref<Button> _btnNext;
  std::array<Ref<GameObject>, 3> _lsStars;
  Ref<GameObject> _objNext, _objReplay, _objBack;

  // Set by the match controller.
  std::function<void()> actionNext;
  std::function<void()> actionMenu;
  std::function<void()> actionControll;

  int Point() const { return _point; }
  void SetPoint(int point) { _point = point; }
  int Star() const { return _star; }

  // Opens the summary of the map just won; called once by the win.
  void InitPopup();

  // Points per unit of each row.
  static const std::map<int, int>& _dicPoint();
  // The last campaign map index of each stage -> the stage index.
  static const std::map<int, int>& _dicLevel();
  // Stars for the counts of a match (entry 4: power-ups taken) and the revivals spent: 3 for two power-ups
  // and no revival, 2 for two power-ups and one revival, else 1.
  static int StarRule(const std::vector<int>& counts, int revivals);

  static constexpr float kRowSeconds = 1.5f;
  static constexpr float kStarSeconds = 1.0f / 3.0f;
  static constexpr int kLastCampaignIndex = 419;

 protected:
  void Awake() override;

 private:
  void _SendAnalytics();
  void _SubmitLeaderboards();
  void _ShowTexts();
  void _SetMainButton();
  void _MoveProgressOn();
  Routine IEPopup();
  Routine _ChangePointResultTank(int count, int k);

  // The parts of the rows and stars, by name.
  std::array<Ref<Text>, 5> _txtCounts, _txtPoints;
  std::array<Ref<GameObject>, 3> _filledStars;
  int _point = 0;
  int _star = 0;
  std::vector<int> _counts;
};

}  // namespace orv
