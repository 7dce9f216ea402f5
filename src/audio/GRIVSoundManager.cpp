/*
 * Plays effects and background music through the engine's AudioSystem, using clips loaded once in
 * Awake. Effects and music have separate players, looked up again on each call; when there is no
 * AudioSystem, playback and volume calls do nothing. The profile's switches are checked in
 * PlayEffect and PlayBackGround, while stop, pause and volume calls go through whatever the
 * switches say.
 */
#include "audio/GRIVSoundManager.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipCache.h"
#include "profile/GRIVDataManager.h"
#include "profile/GameOptions.h"

namespace orv {

void GRIVSoundManager::Awake() {
  // A false answer ends the set-up here: no clips are loaded and the volumes stay untouched.
  if (!AwakeSingleton()) return;
  // Clip i comes from entry i, and PlayEffect uses the enumeration value as the index, so
  // GIVE_ITEM (3) plays the fourth entry. Enumeration and entry list must keep the same order.
  for (std::size_t i = 0; i < audioClips.size(); ++i) audioClips[i] = ClipCache::Load(kEffectEntries[i]);
  for (std::size_t i = 0; i < backGroundClips.size(); ++i)
    backGroundClips[i] = ClipCache::Load(kMusicEntries[i]);
  // The player's volumes, from the options page.
  SetupVolume(GameOptions::EffectsVolume());
  SetupMusicVolume(GameOptions::MusicVolume());
}

EffectPlayer* GRIVSoundManager::effectAudio() const {
  auto* audio = engine().GetSystem<AudioSystem>();
  return audio ? &audio->effects() : nullptr;
}

MusicPlayer* GRIVSoundManager::backgroundMusic() const {
  auto* audio = engine().GetSystem<AudioSystem>();
  return audio ? &audio->music() : nullptr;
}

void GRIVSoundManager::PlayEffect(GRIVSoundEnum effect) {
  if (!GRIVDataManager::Sound()) return;
  const auto& clip = audioClips.at(static_cast<std::size_t>(effect));
  if (auto* player = effectAudio(); player && clip) player->PlayOneShot(clip);
}

void GRIVSoundManager::ChangeBackGroundMusic(GRIVMusicEnum music) {
  // The music switch is not consulted, so a piece chosen while music is off is the one a later
  // PlayBackGround starts.
  if (auto* player = backgroundMusic()) player->SetClip(backGroundClips.at(static_cast<std::size_t>(music)));
}

void GRIVSoundManager::PlayBackGround() {
  if (!GRIVDataManager::Music()) return;
  if (auto* player = backgroundMusic()) player->Play();
}

void GRIVSoundManager::StopBackGround() {
  if (auto* player = backgroundMusic()) player->Stop();
}

void GRIVSoundManager::StopEffect() {
  if (auto* player = effectAudio()) player->Stop();
}

void GRIVSoundManager::PauseEffect() {
  if (auto* player = effectAudio()) player->Pause();
}

void GRIVSoundManager::UnPauseEffect() {
  if (auto* player = effectAudio()) player->UnPause();
}

void GRIVSoundManager::SetupVolume(float volume) {
  if (auto* player = effectAudio()) player->SetVolume(volume);
}

void GRIVSoundManager::SetupMusicVolume(float volume) {
  if (auto* player = backgroundMusic()) player->SetVolume(volume);
}

void GRIVSoundManager::SwitchCurrentAudio() {
  GRIVDataManager::SetSound(!GRIVDataManager::Sound());
}

void GRIVSoundManager::SwitchCurrentMusic() {
  if (GRIVDataManager::Music()) {
    GRIVDataManager::SetMusic(false);
    StopBackGround();
  } else {
    // Set before the call below, because PlayBackGround reads this switch and returns without
    // playing while it is off.
    GRIVDataManager::SetMusic(true);
    PlayBackGround();
  }
}

}  // namespace orv
