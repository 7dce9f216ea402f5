#pragma once

#include <array>
#include <string_view>

#include "audio/GRIVSoundEnum.h"
#include "platform/audio/AudioClip.h"
#include "profile/GRIVSingleton.h"

namespace orv {

class EffectPlayer;
class MusicPlayer;

// The game's sound service: short effects and the background music, obeying the player's sound and music
// switches (read from the profile at every call). One live instance, kept across scenes.
class GRIVSoundManager : public GRIVSingleton<GRIVSoundManager> {
 public:
  // The pack entries of the clips, by enumeration value.
  static constexpr std::array<std::string_view, 10> kEffectEntries{
      "sounds/button.wav",           "sounds/start_game.wav",         "sounds/game_over.wav",
      "sounds/give_item.wav",        "sounds/fire_tank_3_4.wav",      "sounds/effect_tank_normal.wav",
      "sounds/effect_tank_item.wav", "sounds/effect_fire_bullet.wav", "sounds/engine_noise_tank.wav",
      "sounds/summarizing_point.wav"};
  static constexpr std::array<std::string_view, 3> kMusicEntries{"music/menu.wav", "music/battle_1.wav",
                                                                 "music/battle_2.wav"};

  void PlayEffect(GRIVSoundEnum effect);
  // Makes a piece the current one, without starting it.
  void ChangeBackGroundMusic(GRIVMusicEnum music);
  void PlayBackGround();
  void StopBackGround();
  void StopEffect();
  void PauseEffect();
  void UnPauseEffect();
  void SetupVolume(float volume);
  void SetupMusicVolume(float volume);
  void SwitchCurrentAudio();
  void SwitchCurrentMusic();

 protected:
  void Awake() override;

 private:
  EffectPlayer* effectAudio() const;
  MusicPlayer* backgroundMusic() const;

  std::array<AudioClipPtr, 10> audioClips;
  std::array<AudioClipPtr, 3> backGroundClips;
};

}  // namespace orv
