#include "battlefield/PackErrorScreen.h"

#include "platform/core/Log.h"

namespace orv {

void PackErrorScreen::Awake() {
  lines_ = PackFailure::Explain(failures_);
  for (const auto& line : lines_) Log::Error() << line;
}

}  // namespace orv
