/*
 * Runs battles against a recording audio back end and a recording vibrator, so that what the game
 * played or requested can be read back as file names and milliseconds. The sound and music
 * switches live in GRIVDataManager as static state, and the services under test follow them, which
 * is why the tests set a switch either before or after StartBattle, depending on what they want
 * the battle to begin with. The battle itself already plays effects and starts music, so checks on
 * effects use the last entry, the first entry or a count taken beforehand.
 */
#include <gtest/gtest.h>

#include "audio/GRIVSoundManager.h"
#include "audio/GRIVVibrationManager.h"
#include "match/GRIVGamePlayManager.h"
#include "match/ScenePlay.h"
#include "menus/GRIVMusic.h"
#include "menus/GRIVSound.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/vibration/RecordingVibrator.h"
#include "profile/GRIVDataManager.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

class SoundAndVibrationTest : public BattleFixture {
 protected:
  GRIVSoundManager& Sound() { return GRIVSoundManager::Instance(engine()); }
};

TEST_F(SoundAndVibrationTest, WithSoundOffNothingPlaysAndNothingVibrates) {
  StartBattle(TestMap());
  GRIVDataManager::SetSound(false);
  // The start of a battle has already recorded effects, so silence is measured against this count
  // and not against zero.
  const auto before = PlayedEffects().size();
  Sound().PlayEffect(GRIVSoundEnum::GAME_OVER);
  GRIVVibrationManager::Instance(engine()).Vibrate(250);
  EXPECT_EQ(PlayedEffects().size(), before);
  EXPECT_TRUE(Vibrations().requests.empty());
  // The same two calls are repeated with the switch on, which shows that the switch alone held
  // them back. A single 250 in the list also shows that the muted request was dropped, not kept
  // for later.
  GRIVDataManager::SetSound(true);
  Sound().PlayEffect(GRIVSoundEnum::GAME_OVER);
  GRIVVibrationManager::Instance(engine()).Vibrate(250);
  EXPECT_EQ(PlayedEffects().back(), "sounds/game_over.wav");
  EXPECT_EQ(Vibrations().requests, std::vector<std::int64_t>{250});
  EXPECT_EQ(GRIVVibrationManager::Instance(engine()).gameObject().name(), "GRIVVibrationManager");
}

TEST_F(SoundAndVibrationTest, TheMusicSwitchStartsAndStopsTheCurrentPiece) {
  // Set before the battle starts, so that its music never begins and the first SwitchCurrentMusic
  // has to start the piece as well as flip the stored switch.
  GRIVDataManager::SetMusic(false);
  StartBattle(TestMap());
  EXPECT_FALSE(Audio().musicPlaying());
  Sound().SwitchCurrentMusic();
  EXPECT_TRUE(GRIVDataManager::Music());
  EXPECT_TRUE(Audio().musicPlaying());
  EXPECT_EQ(Audio().musicClip(), "music/battle_1.wav");
  Sound().SwitchCurrentMusic();
  EXPECT_FALSE(GRIVDataManager::Music());
  EXPECT_FALSE(Audio().musicPlaying());
}

struct MusicCase {
  // Counts from zero while the test's name counts maps from one: index 6 is map 7, odd, and gets
  // battle_1; index 7 is map 8 and gets battle_2.
  int campaignIndex;
  const char* piece;
};

class BattleMusic : public SoundAndVibrationTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(BattleMusic, OddMapsPlayTheFirstPieceEvenMapsTheSecond) {
  StartBattle(TestMap(), 1, GetParam().campaignIndex);
  EXPECT_EQ(Audio().musicClip(), GetParam().piece);
  EXPECT_TRUE(Audio().musicPlaying());
  EXPECT_EQ(PlayedEffects().front(), "sounds/start_game.wav");
}

INSTANTIATE_TEST_SUITE_P(Maps, BattleMusic,
                         ::testing::Values(MusicCase{6, "music/battle_1.wav"},
                                           MusicCase{7, "music/battle_2.wav"}));

TEST_F(SoundAndVibrationTest, TheSwitchButtonsShowTheirSwitch) {
  GRIVDataManager::SetSound(false);
  GRIVDataManager::SetMusic(true);
  StartBattle(TestMap());
  const Sprite on = Sprite::Whole(Texture::Create(RgbaImage(1, 1)), "on");
  const Sprite off = Sprite::Whole(Texture::Create(RgbaImage(1, 1)), "off");
  // The pointer argument only lets T be deduced; it is null and never dereferenced.
  const auto make = [&]<class T>(T*) -> T& {
    GameObject& button = engine().CreateObject("Switch");
    // Inactive until the sprites and the image are set, because the toggle picks its sprite on
    // activation: the checks below run no frame in between.
    button.SetActive(false);
    auto& image = button.AddComponent<Image>();
    auto& toggle = button.AddComponent<T>();
    toggle._spriteOn = on;
    toggle._spriteOff = off;
    toggle._image = image;
    button.SetActive(true);
    return toggle;
  };
  GRIVSound& sound = make(static_cast<GRIVSound*>(nullptr));
  GRIVMusic& music = make(static_cast<GRIVMusic*>(nullptr));
  EXPECT_EQ(sound._image->sprite().name, "off");
  EXPECT_EQ(music._image->sprite().name, "on");
  sound.SwitchButtonSound();
  EXPECT_TRUE(GRIVDataManager::Sound());
  EXPECT_EQ(sound._image->sprite().name, "on");
  EXPECT_EQ(PlayedEffects().back(), "sounds/button.wav");  // heard, now that the sound is on
  music.SwitchButtonMusic();
  EXPECT_FALSE(GRIVDataManager::Music());
  EXPECT_EQ(music._image->sprite().name, "off");
}

TEST_F(SoundAndVibrationTest, TheServicesOfALaterSceneRemoveThemselves) {
  StartBattle(TestMap());
  GRIVSoundManager* first = &Sound();
  engine().scenes().LoadScene(kScenePlayName);
  // Gives the reloaded scene time to bring up its own sound manager and for that duplicate to go,
  // leaving the first instance in charge.
  Frames(3);
  EXPECT_EQ(&Sound(), first);
  EXPECT_EQ(engine().FindObjectsOfType<GRIVSoundManager>().size(), 1u);
  Sound().PlayEffect(GRIVSoundEnum::BUTTON);
  EXPECT_EQ(PlayedEffects().back(), "sounds/button.wav");
}

TEST_F(SoundAndVibrationTest, FiringVibratesTenMilliseconds) {
  StartBattle(TestMap());
  Match().FireBulletPlayer();
  EXPECT_EQ(Vibrations().requests, std::vector<std::int64_t>{10});
}

}  // namespace
}  // namespace orv::test
