/*
 * Gives a leaderboard's text identifier; any value but leaderboard_level yields
 * "leaderboard_score".
 */
#include "platform/gameservices/GameServices.h"

namespace orv {

std::string_view LeaderboardId(LeaderboardNames board) {
  return board == LeaderboardNames::leaderboard_level ? "leaderboard_level" : "leaderboard_score";
}

}  // namespace orv
