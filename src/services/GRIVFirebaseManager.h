#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>

#include "profile/GRIVSingleton.h"

namespace orv {

// The analytics front: screens report clicks, popups, purchases and battle statistics to it by name. This
// game sends analytics nowhere: every report accepts its arguments and returns at once, so that an analytics
// back end can later be plugged in here without changing a caller. One shared instance that outlives scene
// changes.
class GRIVFirebaseManager : public GRIVSingleton<GRIVFirebaseManager> {
 public:
  // Under a lock: the known instance, else the first one in the loaded scenes, else a new object carrying
  // one; its object is named "GRIVFirebaseManager".
  static GRIVFirebaseManager& Instance(Engine& engine);

  void LogTrackingEventScene(std::string_view /*sceneName*/, std::string_view /*action*/,
                             std::int64_t /*value*/) {}
  void LogTrackingEventPopup(std::string_view /*popupName*/, std::string_view /*action*/,
                             std::int64_t /*value*/) {}
  void LogTrackingClickButton(std::string_view /*buttonName*/, std::string_view /*action*/,
                              std::int64_t /*value*/) {}
  void LogTrackingEventIAP(std::string_view /*iapName*/, std::string_view /*action*/,
                           std::string_view /*status*/, std::int64_t /*value*/) {}
  void LogTrackingTime(std::string_view /*nameEvent*/, std::string_view /*action*/, std::int64_t /*time*/,
                       bool /*isUpLevel*/, int /*level*/, std::string_view /*unitTime*/) {}
  void LogTrackingEventInGamePlay(std::string_view /*nameEvent*/, std::string_view /*action*/,
                                  std::int64_t /*count*/, std::string_view /*unit*/) {}
  void LogTrackingEventItem(std::string_view /*nameEvent*/, std::string_view /*action*/,
                            std::int64_t /*count*/, std::string_view /*unit*/) {}
  void LogTrackingStatusIAP(std::string_view /*iapName*/, std::string_view /*status*/) {}
  void LogTrackingLevelMap(std::string_view /*eventName*/, std::string_view /*action*/, int /*level*/,
                           std::int64_t /*value*/) {}
  void LogTrackingItemShop(std::string_view /*nameEvent*/, std::string_view /*action*/) {}

 private:
  static inline std::mutex _lock;
};

}  // namespace orv
