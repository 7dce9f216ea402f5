/*
 * Checks the player's options: keys per action, two volumes and full screen, kept in the settings
 * store. Values are set through GameOptions, read again after Restart(), and passed on to an
 * InputSystem with ApplyKeys. A key belongs to one action at a time, so binding it anew takes it
 * from its former owner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/storage/Settings.h"
#include "profile/GameOptions.h"
#include "support/ProfileFixture.h"

namespace orv::test {
namespace {

using O = GameOptions;
using A = GameOptions::Action;

class GameOptionsTest : public ProfileFixture {};

TEST_F(GameOptionsTest, AFreshStoreHasTheDefaultKeysFullVolumesAndAWindow) {
  struct Case {
    A action;
    std::vector<Key> keys;
    const char* shown;
  };
  const Case cases[] = {
      {A::Up, {Key::Up, Key::W}, "Up / W"},
      {A::Down, {Key::Down, Key::S}, "Down / S"},
      {A::Left, {Key::Left, Key::A}, "Left / A"},
      {A::Right, {Key::Right, Key::D}, "Right / D"},
      {A::Fire, {Key::Space, Key::Enter}, "Space / Enter"},
      {A::Item1, {Key::Num1}, "1"},
      {A::Item2, {Key::Num2}, "2"},
      {A::Item3, {Key::Num3}, "3"},
      {A::Item4, {Key::Num4}, "4"},
      {A::Pause, {Key::P, Key::Pause}, "P / Pause"},
  };
  // Compares both the bound keys and the text shown to the player, where the keys are joined with
  // " / " and Num1 appears as "1".
  for (const Case& c : cases) {
    EXPECT_EQ(O::Keys(c.action), c.keys) << O::BindingOf(c.action).label;
    EXPECT_EQ(O::KeysText(c.action), c.shown);
  }
  EXPECT_FLOAT_EQ(O::MusicVolume(), 1);
  EXPECT_FLOAT_EQ(O::EffectsVolume(), 1);
  EXPECT_FALSE(O::FullScreen());
}

TEST_F(GameOptionsTest, AKeyBoundAnewIsTakenFromTheActionThatHadItAndEverythingOutlivesARestart) {
  // Replaces both default keys of Fire and takes W from Up, which keeps only its arrow key.
  O::SetKey(A::Fire, Key::W);
  O::SetKey(A::Pause, Key::Unknown);  // ignored
  O::SetMusicVolume(0.3f);
  O::SetEffectsVolume(7);  // kept within 0..1
  O::SetFullScreen(true);
  Restart();
  EXPECT_EQ(O::Keys(A::Fire), std::vector<Key>{Key::W});
  EXPECT_EQ(O::Keys(A::Up), std::vector<Key>{Key::Up});
  EXPECT_EQ(O::Keys(A::Pause), (std::vector<Key>{Key::P, Key::Pause}));
  EXPECT_FLOAT_EQ(O::MusicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(O::EffectsVolume(), 1);
  EXPECT_TRUE(O::FullScreen());

  // An action left without keys says so, and the input system reads the new keys.
  O::SetKey(A::Item1, Key::Num1);
  // Num1 was the only key of Item1, so that action ends up with none and shows "-".
  O::SetKey(A::Item2, Key::Num1);
  EXPECT_EQ(O::KeysText(A::Item1), "-");
  InputSystem input;
  O::ApplyKeys(input);
  // The input system knows actions by name, so these strings must match the ones ApplyKeys uses.
  EXPECT_EQ(input.ActionKeys("Fire"), std::vector<Key>{Key::W});
  EXPECT_EQ(input.ActionKeys("Item2"), std::vector<Key>{Key::Num1});

  // Resets volumes and full screen along with the keys, and the restart shows that the defaults
  // hold for later runs too. Up gets W back because Fire no longer has it.
  O::ResetToDefaults();
  Restart();
  EXPECT_EQ(O::Keys(A::Fire), (std::vector<Key>{Key::Space, Key::Enter}));
  EXPECT_EQ(O::Keys(A::Up), (std::vector<Key>{Key::Up, Key::W}));
  EXPECT_FLOAT_EQ(O::MusicVolume(), 1);
  EXPECT_FALSE(O::FullScreen());
}

TEST_F(GameOptionsTest, StoredKeysThatAreNoKeysAreDropped) {
  // Stored keys are names separated by commas. The empty entry and the unknown "Banana" are
  // skipped, and the valid names around them keep their order.
  Settings::Store().SetString(O::BindingOf(A::Fire).storeKey, "Space,,Banana,F");
  EXPECT_EQ(O::Keys(A::Fire), (std::vector<Key>{Key::Space, Key::F}));
}

}  // namespace
}  // namespace orv::test
