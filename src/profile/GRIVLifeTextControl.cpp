/*
 * Mirrors the life count into two texts by polling the profile once per Update. The cached _life
 * limits rewriting of the count to real changes, while the countdown is recomputed on each call.
 */
#include "profile/GRIVLifeTextControl.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {
using DM = GRIVDataManager;
}

std::string GRIVLifeTextControl::FormatTime(int seconds) {
  // Minutes are not wrapped into hours: 75 gives "01:15", 900 gives "15:00".
  const int minutes = seconds / 60;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds - 60 * minutes);
  return text;
}

void GRIVLifeTextControl::OnEnable() {
  _life = DM::Life();
  ChangeTextLife(_life);
  _UpdateCountdown();
}

void GRIVLifeTextControl::ChangeTextLife(int life) {
  _ShowCountdown(life < DM::kMaxLife);
  if (!_txtLife) return;
  _txtLife->SetText(std::to_string(life) + "/" + std::to_string(DM::kMaxLife));
  _txtLife->SetColor(life <= 1 ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
}

void GRIVLifeTextControl::Update() {
  if (DM::Life() != _life) {
    _life = DM::Life();
    ChangeTextLife(_life);
  }
  _UpdateCountdown();
}

void GRIVLifeTextControl::_UpdateCountdown() {
  if (DM::Life() > DM::kMaxLife - 1) {
    _ShowCountdown(false);
    return;
  }
  _ShowCountdown(true);
  if (_txtTime) {
    // A life is granted only after more than 900 s, and nothing here grants it, so 905 elapsed
    // seconds would give -5; the clamp shows "00:00".
    _txtTime->SetText(FormatTime(static_cast<int>(
        std::max<std::int64_t>(DM::kLifeRegenerationSeconds - DM::TimeRecruitDurationInSeconds(), 0))));
  }
}

void GRIVLifeTextControl::_ShowCountdown(bool shown) {
  if (_txtTime && _txtTime->gameObject().activeSelf() != shown) _txtTime->gameObject().SetActive(shown);
}

}  // namespace orv
