/*
 * Holds the process-wide AppHelper, built on the first Instance() call.
 */
#include "backend/AppHelper.h"

namespace orv {

AppHelper& AppHelper::Instance() {
  static AppHelper instance;
  return instance;
}

void AppHelper::onAppInfo(bool /*result*/, std::string_view /*ext*/) {}

}  // namespace orv
