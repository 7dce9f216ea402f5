#pragma once

#include <string_view>

namespace orv {

enum class AppState { DoNothings = 0, ResultNotYet = 1, ResultFail = 2, ResultOk = 3 };

// A small state holder of the backend side. One instance, made on first use; its state is ResultOk.
class AppHelper {
 public:
  static AppHelper& Instance();

  // The app information answer needs no handling on this side: the backend client acts on it itself.
  void onAppInfo(bool result, std::string_view ext);

  AppState _state = AppState::ResultOk;

 private:
  AppHelper() = default;
};

}  // namespace orv
