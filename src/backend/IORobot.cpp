/*
 * Builds a robot's key names from its number and loads its name as an integer, where the player's
 * is text.
 */
#include "backend/IORobot.h"

#include <cstdio>
#include <string>

#include "backend/IOManager.h"

namespace orv {

namespace {

// "KEY_ROBOT_07_<suffix>": the robot's number in two digits.
std::string RobotKey(int index, const char* suffix) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", index);
  return std::string("KEY_ROBOT_") + number + "_" + suffix;
}

}  // namespace

// Robot 7 gets "KEY_ROBOT_07_CHI" for its chips. These spellings select the stored values, so
// changing one would leave existing values unread.
IORobot::IORobot(int index)
    : IOUser(RobotKey(index, "NAME_INDEX"), RobotKey(index, "CHI"), RobotKey(index, "AVARTAR_INDEX")),
      _index(index) {}

void IORobot::Load(IOManager& store) {
  IOUser::Load(store);
  _NAME = store.GetInt(_KEY_NAME, 0);
}

}  // namespace orv
