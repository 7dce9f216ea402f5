/*
 * Drives whole matches through their endings and interruptions: loss, the one-more-chance video,
 * pause, leaving and replaying. The tests set the profile first, start a battle, usually stop the
 * waves, then cause an event and read the result from the match manager, the profile, the recorded
 * sounds, the scripted ads and the count of scene loads. Two clocks matter throughout: a frozen
 * battle has a time scale of 0 and its game time stands still, while the fixture's frames go on.
 * Lives come in two kinds, those the profile spends per lost match and the player's spare tanks
 * within a run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ai/GRIVTankAI.h"
#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/StartupScene.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVHeadQuater.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVItem.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVPopupResult.h"
#include "match/GRIVTankManager.h"
#include "match/ScenePlay.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "support/MatchFixture.h"

namespace orv::test {
namespace {

using D = GRIVDataManager;
using P = BattlefieldPlacement;

// Takes a slash-separated path such as "CountDown/Text". The part must exist, as the result is
// dereferenced at once.
GameObject& PartOf(const Ref<GameObject>& owner, const char* path) {
  return *owner->FindChild(path);
}
std::string TextOf(const GameObject& object) {
  return object.GetComponent<Text>()->text;
}

class MatchFlowTest : public MatchFixture {
 protected:
  // A run in progress, as the profile carries it from map to map.
  void SetRunUnderway() {
    // Two different stores: the first holds the lives a lost match costs, and SetLifePlayer below
    // holds the spare tanks of the current run.
    D::SetLife(5);
    D::SetScoreNow(1500);
    D::SetTempIndex(0);
    D::SetLifePlayer(3);
    D::setReviavalTank(1);
    D::SetItemSwimming(true);
    D::SetIsTankHelper(false);
  }
  // An enemy right above the headquarters, with nothing between, fires once; runs until the match is lost.
  void ShootTheHeadquarters() {
    // Three units straight above the target and facing 180, which is down, so the bullet needs no
    // steering.
    GameObject& enemy = PlaceEnemy(1, {P::kHeadquarters.x, P::kHeadquarters.y + 3.0f}, 180);
    Frames(2);
    Bullets().FireBulletEnemys(enemy, 180);
    // The deadline runs on unscaled time, so the loop ends after two seconds even if the battle is
    // frozen or the shot misses. Callers therefore check IsGameOver themselves where the loss
    // matters.
    const double end = engine().time().unscaledTime + 2;
    while (!Match().IsGameOver() && engine().time().unscaledTime < end) Frames(1);
  }
  // The values a fresh run starts from. Spare tanks, revival and swimming differ here from what
  // SetRunUnderway stores, so a reset that did not happen would show.
  void ExpectRunReset() {
    EXPECT_EQ(D::GetLevelTankPlayer(), 1);
    EXPECT_EQ(D::ScoreNow(), 0);
    EXPECT_EQ(D::TempIndex(), 0);
    EXPECT_EQ(D::LifePlayer(), 2);
    EXPECT_EQ(D::getReviavalTank(), 0);
    EXPECT_FALSE(D::GetSeenVideoGetLife());
    EXPECT_FALSE(D::GetItemSwimming());
    EXPECT_FALSE(D::GetIsTankHelper());
  }
  // The last tank is gone with the offer open: the test presses its watch button.
  void OpenTheOffer() {
    // Clears the tank's own extra-life counter as well; callers have already set the spare tanks
    // in the profile to 0, so this destruction is the final one.
    Player().GetComponent<GRIVItem>()->itemTank = 0;
    DestroyPlayer();
    // A failed ASSERT leaves only this helper, not the calling test, which then carries on with
    // its next line.
    ASSERT_TRUE(Match().imgPopupShowAds->activeSelf());
  }
  // The type is written orv::Key because the fixture's Key function hides the plain name here.
  // Press and release each get a frame, so the game sees both states.
  void Press(orv::Key key) {
    Key(key, true);
    Frames(1);
    Key(key, false);
    Frames(1);
  }
  int Count(std::string_view effect) {
    int count = 0;
    // Takes the bare file name and adds the folder that the recorded names carry; each match adds
    // 1 to the count.
    for (const auto& played : PlayedEffects()) count += played == "sounds/" + std::string(effect);
    return count;
  }
};

TEST_F(MatchFlowTest, ALossToTheHeadquartersShowsGameOverFreezesAfterThreeAndAHalfSecondsAndResetsTheRun) {
  SetRunUnderway();
  StartBattle(TestMap(), 3);
  StopWaves();
  // Differs from the 1500 stored in the profile, so the checks below prove that the match's own
  // points are written back at the loss.
  Match().SetPoint(2300);
  ShootTheHeadquarters();
  ASSERT_TRUE(Match().IsGameOver());
  EXPECT_EQ(Count("game_over.wav"), 1);
  EXPECT_TRUE(Match().imgBackGroundBlack->activeSelf());
  EXPECT_TRUE(Match().txtRunGameOver->gameObject().activeSelf());
  EXPECT_FALSE(Match().Joystick->activeSelf());
  // The score is stored at the moment of the loss and cleared only when the battle freezes, which
  // ExpectRunReset checks further down.
  EXPECT_EQ(D::ScoreNow(), 2300);
  EXPECT_EQ(D::BestScore(), 2300);
  EXPECT_EQ(D::getBestScoreLeaderBoard(), 2300);
  EXPECT_EQ(D::Life(), 4) << "the loss spends its life at once";

  // The game-over text has risen; the battle still runs until 3.5 s after the loss.
  RunFor(3.05f);
  EXPECT_NEAR(Match().txtRunGameOver->gameObject().transform().localPosition().y,
              GRIVGamePlayManager::kGameOverTextY, 0.5);
  // The waits add up from the loss: at 3.45 s the battle still runs and no button shows, at 3.55 s
  // it is frozen and the buttons are there.
  RunFor(0.4f);
  EXPECT_EQ(engine().time().timeScale, 1);
  EXPECT_FALSE(Match().btnResetGame->activeSelf());
  RunFor(0.1f);
  EXPECT_EQ(engine().time().timeScale, 0);
  // Still 4: the freeze shows the lost life but must not charge it a second time.
  EXPECT_EQ(D::Life(), 4);
  EXPECT_TRUE(Match()._minusLife->activeSelf());
  EXPECT_TRUE(Match().btnResetGame->activeSelf());
  EXPECT_TRUE(Match().btnMenuGame->activeSelf());
  ExpectRunReset();

  // Frozen: nothing moves, and a second loss changes nothing.
  const double frozenAt = engine().time().time;
  // The wait ends although game time stands still, so it gives a stray timer five seconds in which
  // to show itself.
  RunFor(5);
  EXPECT_EQ(engine().time().time, frozenAt);
  Match().GameOver();
  EXPECT_EQ(Count("game_over.wav"), 1);
  EXPECT_EQ(D::Life(), 4);
}

TEST_F(MatchFlowTest, ReplayAfterTheLossStartsTheMapAgain) {
  D::SetLife(5);
  StartBattle(TestMap());
  StopWaves();
  ShootTheHeadquarters();
  // Just past the 3.5 s freeze, when the replay button has appeared.
  RunFor(3.6f);
  Tap(*Match().btnResetGame);
  Frames(2);
  // The first load is StartBattle's own, the second the replay's.
  EXPECT_EQ(Loads(std::string(kScenePlayName)), 2);
  EXPECT_EQ(engine().time().timeScale, 1);
  EXPECT_FALSE(Match().IsGameOver());
}

TEST_F(MatchFlowTest, WithoutALifeLeftTheReplayGoesToTheMenu) {
  // The single life is spent by the loss itself, so by the time the button is pressed none is left
  // to pay for another match.
  D::SetLife(1);
  StartBattle(TestMap());
  StopWaves();
  ShootTheHeadquarters();
  RunFor(3.6f);
  ASSERT_EQ(D::Life(), 0);
  Tap(*Match().btnResetGame);
  Frames(2);
  // Still the one load from StartBattle: the battle scene was not opened again.
  EXPECT_EQ(Loads(std::string(kScenePlayName)), 1);
  EXPECT_EQ(Loads(std::string(kStartupSceneName)), 1);
}

// --- one more chance

TEST_F(MatchFlowTest, AWatchedVideoRevivesThePlayerWithTheSpawnShieldAndReleasesTheEnemies) {
  D::SetLifePlayer(0);
  StartBattle(TestMap());
  GameObject& enemy = PlaceEnemy(1, {P::kSpawnPoints[0].x, P::kSpawnPoints[0].y}, 180);
  // Gives the placed enemy its AI, so that its removal during the offer and its return afterwards
  // can be seen.
  Tanks().SetupAIBot(enemy, 1, 0);
  StopWaves();
  Frames(2);
  OpenTheOffer();
  EXPECT_TRUE(D::GetSeenVideoGetLife());
  // The offer holds an enemy in two ways: its AI component is taken away, and its body turns
  // static so that physics cannot move it.
  EXPECT_EQ(enemy.GetComponent<GRIVTankAI>(), nullptr);
  EXPECT_EQ(enemy.GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
  // Kept to show that the reward pays for the revival: the spare tank goes from 0 to 1 and back to
  // 0, and the panel's number ends where it began.
  const std::string lives = Panel()._txtLifePlayer->text;

  // The count starts at 5 and drops once a second, so 1.1 s after opening it reads 4.
  RunFor(1.1f);
  EXPECT_EQ(TextOf(PartOf(Match().imgPopupShowAds, "CountDown/Text")), "4");
  Tap(PartOf(Match().imgPopupShowAds, "BtnWatchVideo"));
  EXPECT_FALSE(Match().imgPopupShowAds->activeSelf());
  ASSERT_EQ(Ads().shown.size(), 1u);
  EXPECT_EQ(Ads().shown[0], ScriptedAds::Kind::RewardedVideo);
  Frames(2);  // the video's answer
  ASSERT_TRUE(Match().imgPopupShowVideo->activeSelf());
  EXPECT_EQ(Match()._titlePopupWatchAds->text, "CONGRATULATION");
  EXPECT_EQ(TextOf(PartOf(Match().imgPopupShowVideo, "Message")), "You get reward one more chance");
  EXPECT_EQ(TextOf(PartOf(Match().imgPopupShowVideo, "BtnGetReward/Text")), "GET REWARD");
  EXPECT_EQ(engine().time().timeScale, 0);
  // The extra tank is credited when the video is answered, before the reward button is pressed;
  // the button only lets the battle go on.
  EXPECT_EQ(D::LifePlayer(), 1);

  Tap(PartOf(Match().imgPopupShowVideo, "BtnGetReward"));
  EXPECT_EQ(engine().time().timeScale, 1);
  EXPECT_NE(enemy.GetComponent<GRIVTankAI>(), nullptr);
  // Leaves time for the respawn, which spends the credited tank.
  RunFor(2.1f);
  EXPECT_TRUE(Player().activeSelf());
  EXPECT_GT(Player().GetComponent<GRIVItem>()->itemShield, 0);
  EXPECT_EQ(Panel()._txtLifePlayer->text, lives);
  EXPECT_EQ(D::LifePlayer(), 0);
  // The count-down was stopped: no loss follows.
  RunFor(6);
  EXPECT_FALSE(Match().IsGameOver());
}

// The enemies of the match, in their slots, where they stand.
struct EnemySnapshot {
  std::vector<Vec2> at;
  int withBrains = 0;
};

// Starts at slot 1, so slot 0 is left out, and skips empty slots and inactive tanks. Places are
// stored in slot order, which lets two snapshots be compared index by index.
EnemySnapshot Snapshot(GRIVTankManager& tanks) {
  EnemySnapshot snapshot;
  for (std::size_t slot = 1; slot < tanks.lsObjectTanks.size(); ++slot) {
    const GameObject* enemy = tanks.lsObjectTanks[slot].get();
    if (!enemy || !enemy->activeInHierarchy()) continue;
    snapshot.at.push_back(enemy->transform().position().xy());
    // The comparison counts as 1 for an enemy that has its AI and 0 for one without.
    snapshot.withBrains += enemy->GetComponent<GRIVTankAI>() != nullptr;
  }
  return snapshot;
}

void ExpectSamePlaces(const EnemySnapshot& before, const EnemySnapshot& after) {
  // Sizes come first because the loop indexes both lists by the length of the first. On a mismatch
  // only this helper returns.
  ASSERT_EQ(before.at.size(), after.at.size());
  for (std::size_t i = 0; i < before.at.size(); ++i) {
    EXPECT_NEAR(before.at[i].x, after.at[i].x, 1e-4f) << "enemy " << i;
    EXPECT_NEAR(before.at[i].y, after.at[i].y, 1e-4f) << "enemy " << i;
  }
}

// A video that plays its full 15 s: the battle stands still from the press until it closes, and an enemy
// that came while the offer was open stands still with the others.
TEST_F(MatchFlowTest, TheBattleStandsStillThroughAFullLengthVideo) {
  D::SetLifePlayer(0);
  StartBattle(TestMap());
  // The waves are left running here, since the test needs a second enemy to arrive while the offer
  // is open.
  RunFor(2.5f);  // the first enemy of the wave is in
  ASSERT_EQ(Snapshot(Tanks()).at.size(), 1u);
  OpenTheOffer();
  RunFor(2.5f);  // the second comes during the offer
  const EnemySnapshot offered = Snapshot(Tanks());
  ASSERT_EQ(offered.at.size(), 2u);
  EXPECT_EQ(offered.withBrains, 0);
  // Compares places over half a second before any video starts, so the standstill is shown to come
  // from the offer and not only from the frozen clock.
  RunFor(0.5f);
  ExpectSamePlaces(offered, Snapshot(Tanks()));

  // Keeps the ad on screen until Close is called, in place of an answer that comes by itself.
  Ads().holdOpen = true;
  Tap(Match().watchVideoButton()->gameObject());
  ASSERT_TRUE(Ads().IsShowing());
  const double gameTime = engine().time().time;
  const std::string countDown = PartOf(Match().imgPopupShowAds, "CountDown/Text").GetComponent<Text>()->text;
  // 900 frames, which at 60 a second make the video's 15 s.
  Frames(15 * 60);
  EXPECT_EQ(engine().time().timeScale, 0);
  EXPECT_EQ(engine().time().time, gameTime) << "no timer runs under the video";
  const EnemySnapshot watched = Snapshot(Tanks());
  EXPECT_EQ(watched.withBrains, 0);
  ExpectSamePlaces(offered, watched);
  EXPECT_EQ(PartOf(Match().imgPopupShowAds, "CountDown/Text").GetComponent<Text>()->text, countDown);
  EXPECT_FALSE(Match().IsGameOver());

  Ads().Close(true);
  Frames(2);
  ASSERT_TRUE(Match().imgPopupShowVideo->activeSelf());
  // Closing the video does not restart the battle; it stays frozen until the reward button is
  // pressed.
  EXPECT_EQ(engine().time().timeScale, 0);
  Tap(Match().rewardButton()->gameObject());
  EXPECT_EQ(engine().time().timeScale, 1);
  // Both enemies get their AI back, including the one that came in during the offer.
  EXPECT_EQ(Snapshot(Tanks()).withBrains, 2);
}

// The headquarters falls to a bullet already in flight while the offer is open: the offer closes, its
// count-down stops, and its button does nothing.
TEST_F(MatchFlowTest, ALossWhileTheOfferIsOpenClosesIt) {
  D::SetLife(5);
  D::SetLifePlayer(0);
  StartBattle(TestMap());
  StopWaves();
  GameObject& enemy = PlaceEnemy(1, {P::kHeadquarters.x, P::kHeadquarters.y + 3.0f}, 180);
  Frames(2);
  // Fired before the player's last tank is destroyed, so the bullet is already on its way when the
  // offer stops the enemies.
  Bullets().FireBulletEnemys(enemy, 180);
  OpenTheOffer();
  const double end = engine().time().unscaledTime + 2;
  while (!Match().IsGameOver() && engine().time().unscaledTime < end) Frames(1);
  ASSERT_TRUE(Match().IsGameOver());
  EXPECT_FALSE(Match().imgPopupShowAds->activeSelf());
  // Read after the loss and compared three seconds later: a count still running would have changed
  // the text by then.
  const std::string countDown = PartOf(Match().imgPopupShowAds, "CountDown/Text").GetComponent<Text>()->text;
  RunFor(3);
  EXPECT_EQ(PartOf(Match().imgPopupShowAds, "CountDown/Text").GetComponent<Text>()->text, countDown);
  // Calls the click handler directly, because the popup that holds the button is no longer active.
  Match().watchVideoButton()->onClick.Invoke();
  Frames(2);
  EXPECT_TRUE(Ads().shown.empty());
  EXPECT_FALSE(Match().imgPopupShowVideo->activeSelf());
  // Seven seconds after the loss, more than the whole length of an offer, there is still one
  // game-over sound and one life spent.
  RunFor(4);
  EXPECT_EQ(Count("game_over.wav"), 1);
  EXPECT_EQ(D::Life(), 4);
}

TEST_F(MatchFlowTest, AVideoClosedEarlyLosesTheMatchWhenThePlayerCloses) {
  D::SetLifePlayer(0);
  StartBattle(TestMap());
  StopWaves();
  // Makes the scripted video end without earning its reward.
  Ads().rewardedVideoCompletes = false;
  OpenTheOffer();
  Tap(PartOf(Match().imgPopupShowAds, "BtnWatchVideo"));
  Frames(2);
  ASSERT_TRUE(Match().imgPopupShowVideo->activeSelf());
  EXPECT_EQ(Match()._titlePopupWatchAds->text, "SORRY");
  EXPECT_EQ(TextOf(PartOf(Match().imgPopupShowVideo, "Message")), "Video not complete");
  EXPECT_EQ(TextOf(PartOf(Match().imgPopupShowVideo, "BtnGetReward/Text")), "CLOSE");
  // The failed video does not end the match by itself; the loss waits until the player presses
  // CLOSE.
  EXPECT_FALSE(Match().IsGameOver());
  Tap(PartOf(Match().imgPopupShowVideo, "BtnGetReward"));
  EXPECT_TRUE(Match().IsGameOver());
  EXPECT_EQ(D::LifePlayer(), 0);
}

TEST_F(MatchFlowTest, TheOfferEndsInALossSixSecondsAfterItOpened) {
  D::SetLifePlayer(0);
  StartBattle(TestMap());
  StopWaves();
  OpenTheOffer();
  // The last second shows "0": at 5.9 s the match is still on, and at 6.1 s it is lost and the
  // offer closed.
  RunFor(5.9f);
  EXPECT_FALSE(Match().IsGameOver());
  EXPECT_EQ(TextOf(PartOf(Match().imgPopupShowAds, "CountDown/Text")), "0");
  RunFor(0.2f);
  EXPECT_TRUE(Match().IsGameOver());
  EXPECT_FALSE(Match().imgPopupShowAds->activeSelf());
}

// No offer: the match is lost at once.
struct NoOfferCase {
  const char* name;
  // Run on the scripted ads after the battle has started and before the player's tank is
  // destroyed, since readiness matters at that moment.
  std::function<void(ScriptedAds&)> ads;
  // True when the profile says that the extra chance was already used on this map.
  bool seenOnThisMap;
};

class NoOffer : public MatchFlowTest, public ::testing::WithParamInterface<NoOfferCase> {};

TEST_P(NoOffer, TheLastTankGoneIsALoss) {
  D::SetLifePlayer(0);
  // Written before StartBattle, so the case also depends on the flag surviving the start of the
  // battle.
  D::SetSeenVideoGetLife(GetParam().seenOnThisMap);
  StartBattle(TestMap());
  StopWaves();
  GetParam().ads(Ads());
  DestroyPlayer();
  EXPECT_TRUE(Match().IsGameOver());
  EXPECT_FALSE(Match().imgPopupShowAds->activeSelf());
}

// A missing interstitial alone also blocks the offer, even though the offer itself plays a
// rewarded video.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoOffer,
    ::testing::Values(
        NoOfferCase{"SecondDeathOnTheMap", [](ScriptedAds&) {}, true},
        NoOfferCase{"NoVideoReady", [](ScriptedAds& ads) { ads.rewardedVideoReady = false; }, false},
        NoOfferCase{"NoInterstitialReady", [](ScriptedAds& ads) { ads.interstitialReady = false; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchFlowTest, TheLastTankLostAfterTheLossOpensNoOffer) {
  D::SetLifePlayer(0);
  StartBattle(TestMap());
  StopWaves();
  // The order is the point: the match is already lost when the last tank goes, so the destruction
  // must not open a popup over the game-over screen.
  Match().GameOver();
  DestroyPlayer();
  EXPECT_TRUE(Match().IsGameOver());
  EXPECT_FALSE(Match().imgPopupShowAds->activeSelf());
}

TEST_F(MatchFlowTest, TheLastTankLostWhileTheWinIsOnItsWayIsALossWithoutOffer) {
  D::SetLifePlayer(0);
  StartBattle(TestMap());
  StopWaves();
  // Leaves one enemy to beat and then removes it, which sets the delayed win going; the player's
  // tank is destroyed before that delay has passed.
  Panel().SetNumberTankNPC(1);
  Tanks().RemoveTankMenu();
  DestroyPlayer();
  EXPECT_FALSE(Match().imgPopupShowAds->activeSelf());
  EXPECT_TRUE(Match().IsGameOver());
  // Waits beyond the win delay to show that the loss cancelled the pending win: neither the win
  // state nor the result panel appears.
  RunFor(GRIVGamePlayManager::kWinDelaySeconds + 0.5f);
  EXPECT_FALSE(Match().IsWin());
  EXPECT_FALSE(Match()._pnlResult->_content->activeSelf());
}

// --- pause and switches

TEST_F(MatchFlowTest, PauseStopsEveryTimerUntilTheGameGoesOn) {
  StartBattle(TestMap());
  Items().UseItemShield(Player());
  // Sets the tank's shield mark directly, so the check at the end can tell that the timer running
  // out cleared it.
  Player().GetComponent<GRIVItem>()->itemShield = 1;
  RunFor(1);
  const std::size_t enemies = Tanks().lsObjectTanks.size();
  Tap(*engine().Find("btnPause"));
  EXPECT_EQ(engine().time().timeScale, 0);
  EXPECT_TRUE(Match().pnlPause->activeSelf());
  EXPECT_TRUE(Audio().records().back().action == RecordingAudioBackend::Action::PauseEffects);
  const double pausedAt = engine().time().time;
  // Thirty seconds would bring in further enemies and use up the shield if either timer ran during
  // a pause.
  RunFor(30);
  EXPECT_EQ(engine().time().time, pausedAt);
  EXPECT_EQ(Tanks().lsObjectTanks.size(), enemies);
  // Ten seconds of shield less the one played before the pause.
  EXPECT_FLOAT_EQ(Items().TimeBuildShield(), 9);

  Tap(*Match().pnlPause->FindChild("btnResume"));
  EXPECT_EQ(engine().time().timeScale, 1);
  EXPECT_FALSE(Match().pnlPause->activeSelf());
  // Half a second more than the nine that were left, so the shield has run out, and the waves have
  // brought in another tank too.
  RunFor(9.5f);
  EXPECT_GT(Tanks().lsObjectTanks.size(), enemies);
  EXPECT_FLOAT_EQ(Items().TimeBuildShield(), 0);
  EXPECT_EQ(Player().GetComponent<GRIVItem>()->itemShield, 0);
}

TEST_F(MatchFlowTest, LosingTheFocusPausesARunningMatchUntilThePlayerResumes) {
  StartBattle(TestMap());
  RunFor(1);
  // The number of sound records before the focus is lost; exactly one more may follow, the pausing
  // of the effects.
  const std::size_t sounds = Audio().records().size();
  engine().SetApplicationFocus(false);
  EXPECT_EQ(engine().time().timeScale, 0);
  EXPECT_TRUE(Match().pnlPause->activeSelf());
  // The effects pause, and no button click is heard: no button was pressed.
  ASSERT_EQ(Audio().records().size(), sounds + 1);
  EXPECT_TRUE(Audio().records().back().action == RecordingAudioBackend::Action::PauseEffects);
  engine().SetApplicationFocus(true);
  RunFor(1);
  EXPECT_EQ(engine().time().timeScale, 0);  // no resume by itself
  EXPECT_TRUE(Match().pnlPause->activeSelf());
  Tap(*Match().pnlPause->FindChild("btnResume"));
  EXPECT_EQ(engine().time().timeScale, 1);
}

TEST_F(MatchFlowTest, AMatchFrozenOrDecidedDoesNotOpenThePausePanelOnFocusLoss) {
  StartBattle(TestMap());
  StopWaves();
  // A frozen clock tells the match that something else already holds the battle, so no pause panel
  // may open on top of it.
  engine().SetTimeScale(0);  // as under the one-more-chance offer
  engine().SetApplicationMinimized(true);
  EXPECT_FALSE(Match().pnlPause->activeSelf());
  engine().SetApplicationMinimized(false);
  // The clock runs again for the second half, so that only the decided match can be what keeps the
  // panel closed.
  engine().SetTimeScale(1);
  Match().GameOver();
  engine().SetApplicationMinimized(true);
  EXPECT_FALSE(Match().pnlPause->activeSelf());
}

TEST_F(MatchFlowTest, TheSwitchesTurnSoundAndMusicOffAndOnAndShowIt) {
  D::SetSound(true);
  D::SetMusic(true);
  StartBattle(TestMap());
  StopWaves();
  // Despite its name, imgMusic is the picture of the sound switch; the music switch is
  // imgMusicBackGround.
  Image& sound = *Match().imgMusic;
  Image& music = *Match().imgMusicBackGround;
  // The On and Off children carry the two pictures; the switch is expected to show one of them,
  // compared by sprite name.
  const Sprite soundOn = sound.gameObject().FindChild("On")->GetComponent<Image>()->sprite();
  const Sprite soundOff = sound.gameObject().FindChild("Off")->GetComponent<Image>()->sprite();
  Match().PauseGame();
  Tap(*Match().pnlPause->FindChild("btnSound"));
  EXPECT_FALSE(D::Sound());
  EXPECT_EQ(sound.sprite().name, soundOff.name);
  Tap(*Match().pnlPause->FindChild("btnSound"));
  EXPECT_TRUE(D::Sound());
  EXPECT_EQ(sound.sprite().name, soundOn.name);
  Tap(*Match().pnlPause->FindChild("btnMusic"));
  EXPECT_FALSE(D::Music());
  EXPECT_EQ(music.sprite().name, music.gameObject().FindChild("Off")->GetComponent<Image>()->sprite().name);
}

// --- the ways out

struct ExitCase {
  const char* name;
  // A member function of the match manager, called on the match that is current at the time, which
  // after a replay is a new one.
  void (GRIVGamePlayManager::*exit)();
  const char* scene;  // where it leads
  bool penalty;       // leaving a running match costs a life
  bool runReset;
};

class Exits : public MatchFlowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(Exits, EachRunsOnceWithOneInterstitialAndItsPenalty) {
  // Starts from 5 lives and 1500 points, so a penalty shows as 4 and a run reset as 0.
  SetRunUnderway();
  StartBattle(TestMap(), 2, 5);
  StopWaves();
  const ExitCase& c = GetParam();
  (Match().*c.exit)();
  (Match().*c.exit)();
  // The exit was called twice in a row, yet one ad is shown and at most one life is taken: the
  // second call does nothing.
  EXPECT_EQ(Ads().shown.size(), 1u);
  EXPECT_EQ(D::Life(), c.penalty ? 4 : 5);
  EXPECT_EQ(D::ScoreNow(), c.runReset ? 0 : 1500);
  // The scene changes only after the ad has answered, so a few frames are needed before loads are
  // counted.
  Frames(6);
  const bool replays = c.scene == kScenePlayName;
  // A replay opens the battle scene for the second time, after StartBattle; the menu is opened
  // once.
  EXPECT_EQ(Loads(c.scene), replays ? 2 : 1);
  if (!replays) return;
  // A new battle, with once-flags of its own.
  (Match().*c.exit)();
  Frames(6);
  // The same exit works again in the new battle, which shows that the once-only guard does not
  // carry over from the old one.
  EXPECT_EQ(Loads(c.scene), 3);
}

// ResetGame, BackMenu and LeaveToMenu leave a running match, so they cost a life and reset the
// run. ReplayGameWhenGameOver takes no life, because the loss before it has already paid; the two
// exits that follow a win keep the run.
INSTANTIATE_TEST_SUITE_P(
    Ways, Exits,
    ::testing::Values(
        ExitCase{"ResetGame", &GRIVGamePlayManager::ResetGame, kScenePlayName.data(), true, true},
        ExitCase{"ReplayGameWhenGameOver", &GRIVGamePlayManager::ReplayGameWhenGameOver,
                 kScenePlayName.data(), false, true},
        ExitCase{"NextLevelGame", &GRIVGamePlayManager::NextLevelGame, kScenePlayName.data(), false, false},
        ExitCase{"MenuNextStageGame", &GRIVGamePlayManager::MenuNextStageGame, kStartupSceneName.data(),
                 false, false},
        ExitCase{"BackMenu", &GRIVGamePlayManager::BackMenu, kStartupSceneName.data(), true, true},
        ExitCase{"LeaveToMenu", &GRIVGamePlayManager::LeaveToMenu, kStartupSceneName.data(), true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchFlowTest, TheSceneSwitchWaitsForTheInterstitialWithTheBattleFrozen) {
  StartBattle(TestMap());
  Ads().holdOpen = true;
  Match().BackMenu();
  // Three seconds with the ad open: the battle stays frozen and the menu must not load underneath
  // it.
  RunFor(3);
  EXPECT_EQ(engine().time().timeScale, 0);
  EXPECT_EQ(Loads(std::string(kStartupSceneName)), 0);
  Ads().Close(true);
  Frames(3);
  EXPECT_EQ(Loads(std::string(kStartupSceneName)), 1);
  // The time scale is back at 1 once the menu has loaded, so the next scene does not inherit the
  // freeze.
  EXPECT_EQ(engine().time().timeScale, 1);
}

TEST_F(MatchFlowTest, NoInterstitialOnceAdsAreRemovedOrWhileNoneIsReady) {
  StartBattle(TestMap());
  StopWaves();
  // Two separate reasons for showing no ad are tried in turn: first ads are removed though one is
  // ready, then ads are allowed but none is ready.
  D::setRemoveAds(true);
  Match().NextLevelGame();
  D::setRemoveAds(false);
  Ads().interstitialReady = false;
  Match().BackMenu();
  Frames(6);
  EXPECT_TRUE(Ads().shown.empty());
  // Without an ad to wait for, the exit still leads to the menu.
  EXPECT_EQ(Loads(std::string(kStartupSceneName)), 1);
}

// The back key pauses and resumes; P and the Pause key do the same.
TEST_F(MatchFlowTest, TheBackKeyAndThePauseKeysPauseAndResumeTheBattle) {
  D::SetLife(5);
  StartBattle(TestMap());
  StopWaves();
  for (orv::Key key : {orv::Key::Escape, orv::Key::P, orv::Key::Pause}) {
    // Names the key by its number in a failure message, as the loop runs the same checks for three
    // keys.
    SCOPED_TRACE(static_cast<int>(key));
    Press(key);
    EXPECT_TRUE(Match().pnlPause->activeSelf());
    EXPECT_EQ(engine().time().timeScale, 0);
    Press(key);
    EXPECT_FALSE(Match().pnlPause->activeSelf());
    EXPECT_EQ(engine().time().timeScale, 1);
  }
  EXPECT_EQ(Loads(std::string(kStartupSceneName)), 0) << "the back key never leaves a battle by itself";
  EXPECT_EQ(D::Life(), 5);
}

// RESTART and MENU of the pause panel ask first; the back key, then STAY, keep the battle.
struct LeaveCase {
  const char* name;
  // The child of the pause panel that opens the question.
  const char* button;
  std::string scene;
};

class LeaveFromPause : public MatchFlowTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveFromPause, AsksFirstThenCostsALife) {
  D::SetLife(5);
  StartBattle(TestMap());
  StopWaves();
  Press(orv::Key::Escape);
  GameObject& pause = *Match().pnlPause;
  GameObject& leave = *Match().pnlLeave;
  Tap(*pause.FindChild(GetParam().button));
  ASSERT_TRUE(leave.activeSelf());
  EXPECT_EQ(TextOf(*leave.FindChild("Message")), "Leave the battle? You will lose a life.");
  // The key closes the topmost panel only: the question goes, the pause panel stays, and the
  // battle is not resumed.
  Press(orv::Key::Escape);
  EXPECT_FALSE(leave.activeSelf());
  EXPECT_TRUE(pause.activeSelf()) << "back on the pause panel";
  // The question is opened a second time to try the other way back, the STAY button; neither way
  // costs a life.
  Tap(*pause.FindChild(GetParam().button));
  Tap(*leave.FindChild("btnStay"));
  EXPECT_FALSE(leave.activeSelf());
  EXPECT_EQ(D::Life(), 5);

  Tap(*pause.FindChild(GetParam().button));
  Tap(*leave.FindChild("btnLeave"));
  // Gives the exit's ad and the scene load time to finish before loads are counted.
  Frames(6);
  EXPECT_EQ(D::Life(), 4);
  // A restart adds a second load of the battle scene to StartBattle's; the menu is loaded once.
  EXPECT_EQ(Loads(GetParam().scene), GetParam().scene == kScenePlayName ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeaveFromPause,
                         ::testing::Values(LeaveCase{"Restart", "btnRestart", std::string(kScenePlayName)},
                                           LeaveCase{"Menu", "btnMenu", std::string(kStartupSceneName)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchFlowTest, TheMenuOfThePausePanelReopensTheStage) {
  D::SetLife(5);
  StartBattle(TestMap());
  StopWaves();
  Press(orv::Key::Escape);
  Tap(*Match().pnlPause->FindChild("btnMenu"));
  Tap(*Match().pnlLeave->FindChild("btnLeave"));
  // Set by the way out, this flag makes the menu open at the stage just left.
  EXPECT_TRUE(D::IsLoadBackGame());
}

// A loss costs one life however the player leaves it: the back key during the game-over text, or the
// menu or replay buttons once they show.
struct LeaveAfterLoss {
  const char* name;
  // 1 falls while the game-over text is still rising; 3.6 is just after the freeze at 3.5 s, when
  // the buttons show.
  float after;  // seconds after the loss
  bool backKey;
  // Null in the back-key case, where it is never called.
  void (GRIVGamePlayManager::*press)();
};

class LeavingALoss : public MatchFlowTest, public ::testing::WithParamInterface<LeaveAfterLoss> {};

TEST_P(LeavingALoss, SpendsExactlyOneLife) {
  const LeaveAfterLoss& c = GetParam();
  D::SetLife(5);
  StartBattle(TestMap());
  StopWaves();
  ShootTheHeadquarters();
  ASSERT_TRUE(Match().IsGameOver());
  RunFor(c.after);
  // The key goes through the input, while the button cases call the manager's exit directly.
  if (c.backKey) {
    Key(Key::Escape, true);
    Frames(1);
    Key(Key::Escape, false);
  } else {
    (Match().*c.press)();
  }
  Frames(6);
  // The loss took the one life, from 5 to 4; leaving must not add the cost of abandoning a running
  // match.
  EXPECT_EQ(D::Life(), 4);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingALoss,
                         ::testing::Values(LeaveAfterLoss{"BackKeyDuringTheText", 1, true, nullptr},
                                           LeaveAfterLoss{"MenuButton", 3.6f, false,
                                                          &GRIVGamePlayManager::BackMenu},
                                           LeaveAfterLoss{"ReplayButton", 3.6f, false,
                                                          &GRIVGamePlayManager::ReplayGameWhenGameOver}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game-over text says why; "No thanks" and the back key decline the offer at once.
TEST_F(MatchFlowTest, TheLossSaysWhy) {
  StartBattle(TestMap());
  StopWaves();
  ShootTheHeadquarters();
  EXPECT_EQ(Match().txtGameOverReason->text, "The headquarters fell");
}

// The parameter is true for the back key and false for the "No thanks" button.
class DeclineTheOffer : public MatchFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeclineTheOffer, LosesAtOnceAndTheLossSaysNoTanksAreLeft) {
  const bool byKey = GetParam();
  D::SetLifePlayer(0);
  StartBattle(TestMap());
  StopWaves();
  OpenTheOffer();
  if (byKey) {
    Press(orv::Key::Escape);
  } else {
    GameObject& decline = *Match().imgPopupShowAds->FindChild("BtnNoThanks");
    EXPECT_EQ(TextOf(*decline.FindChild("Text")), "No thanks");
    Tap(decline);
  }
  // No wait for the count-down: the match is lost as soon as the offer is declined.
  EXPECT_TRUE(Match().IsGameOver());
  EXPECT_FALSE(Match().imgPopupShowAds->activeSelf());
  // Declining must not start a video or any other ad.
  EXPECT_TRUE(Ads().shown.empty());
  EXPECT_EQ(Match().txtGameOverReason->text, "No tanks left");
  // Once its buttons show, the back key is the loss's MENU.
  RunFor(3.6f);
  Press(orv::Key::Escape);
  Frames(6);
  // The same key that declined the offer now leaves for the menu, because the loss has reached its
  // buttons.
  EXPECT_EQ(Loads(std::string(kStartupSceneName)), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, DeclineTheOffer, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BackKey" : "NoThanks"; });

// Replaying the map just won steps back over the result's move; an own map comes back as the one played.
TEST_F(MatchFlowTest, ReplayingAWonCampaignMapStepsThePointerBack) {
  StartBattle(TestMap(), 1, 7);
  StopWaves();
  // Stands in for the step to the next map that the result makes after a win: the battle began on
  // 7, the pointer moves to 8, and the replay brings it back to 7.
  D::SetLevelFlag(8);
  Match().ReplayGame();
  EXPECT_EQ(D::GetLevelFlag(), 7);
}

TEST_F(MatchFlowTest, ReplayingAWonPictureMapStepsThePointerBack) {
  StartPictureMap(TestMap(), 4);
  StopWaves();
  // Picture maps keep a pointer of their own; it goes from 4 to 5 and has to return to 4.
  D::SetIndexNiceMap(5);
  Match().ReplayGame();
  EXPECT_EQ(D::IndexNiceMap(), 4);
}

TEST_F(MatchFlowTest, ReplayingAWonOwnMapPlaysThatMapAgain) {
  // The list of the player's own maps, in order, so that the result has a next map to move to.
  D::SetDataNameConstructions({"Map_1_1.json", "Map_1_2.json"});
  const TestMap map;
  StartOwnMap(&map, "Map_1_1.json");
  StopWaves();
  // Own maps are tracked by file name and not by number, so the replay has to restore the name the
  // battle was started with.
  D::SetMapNameConstruction("Map_1_2.json");
  Match().ReplayGame();
  EXPECT_EQ(D::MapNameConstruction(), "Map_1_1.json");
}

}  // namespace
}  // namespace orv::test
