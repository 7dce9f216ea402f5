/*
 * Builds two fixed lookup tables on first use and hands out references to them, which stay valid
 * while the program runs.
 */
#include "ai/GRIVDictionaryAI.h"

namespace orv {

const std::map<int, int>& GRIVDictionaryAI::DicStageGame() {
  static const std::map<int, int> table = [] {
    std::map<int, int> stages;
    for (int s = 0; s < 12; ++s) stages[s] = s + 1;
    return stages;
  }();
  return table;
}

const std::map<int, std::map<int, GRIVDestroyType>>& GRIVDictionaryAI::DicClassicTank() {
  static const std::map<int, std::map<int, GRIVDestroyType>> table = [] {
    using D = GRIVDestroyType;
    const std::map<int, D> early{{4, D::AICleanUp},         {5, D::AIDestroyHeadQuater},
                                 {6, D::AIDestroyUserTank}, {15, D::AIDestroyHeadQuater},
                                 {16, D::AICleanUp},        {18, D::AIDestroyUserTank}};
    std::map<int, D> middle = early;
    // Each later table copies the one before and adds new order numbers; insert would keep the old
    // role if a number were repeated.
    middle.insert({{8, D::AICleanUp}, {9, D::AIDestroyUserTank}, {10, D::AIDestroyHeadQuater}});
    std::map<int, D> late = middle;
    late.insert({{12, D::AICleanUp}, {14, D::AIDestroyUserTank}});
    std::map<int, std::map<int, D>> stages;
    // Stages 1 and 2 have 6 role tanks, 3 and 4 have 9, and 5 to 12 have 11.
    for (int stage = 1; stage <= 12; ++stage) stages[stage] = stage <= 2 ? early : stage <= 4 ? middle : late;
    return stages;
  }();
  return table;
}

}  // namespace orv
