/*
 * Plays effects and music in a scene with few managers and checks what comes out. Effects are
 * judged by the peak of a short recording, and music by the track name in the game's reported
 * state and by the time and volume of the shared audio source. The managers are reached through
 * static calls, so a test sets the era, disaster level or enemy count first and then asks for a
 * track. Waits matter throughout, because fades and track positions are measured against them.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "framework/scene_changer.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/se_behavior.h"
#include "framework/ui/sound_manager.h"
#include "play/play_through.h"
#include "player/v_checkers.h"
#include "support/sound_measures.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

const SceneRecipe kQuiet("Test/Quiet", [](Scene& scene) {
  Object& managers = scene.Create("Managers");
  managers.Add<EraManager>();
  managers.Add<EnemyManager>();
  managers.Add<ThrillManager>().SetEnabled(false);  // It has no badge to show.
});

// The game is a member, so it is already running when the constructor body waits for the scene to
// settle.
class Sound : public testing::Test {
 protected:
  Sound() { game.Wait(0.1); }

  // Runs the action before recording starts, then returns the peak of the next 0.3 seconds. Only a
  // sound that begins or goes on after the action is measured.
  float Hear(const std::function<void()>& action) {
    action();
    AudioSystem::Current().StartRecording();
    game.Wait(0.3);
    return Peak(AudioSystem::Current().StopRecording());
  }
  Data Music() { return game.State()["music"]; }
  static AudioSource& Source() { return *BGMManager::BGMAudioSource(); }

  PlayThrough game{{.scene = "Test/Quiet"}};
};

TEST_F(Sound, EffectsFollowTheirNumberTheSliderAndThePause) {
  const auto click = [] { SoundManager::PlaySound(SoundNumber::Click); };
  SoundManager::VolumeChange("SE", 1);
  const float full = Hear(click);
  EXPECT_GT(full, 0.03f);
  EXPECT_LT(Hear([] { SoundManager::PlaySound_Soft(SoundNumber::Click); }), full / 2);
  // These are the numbers just outside both ends of the range, and they must give silence rather
  // than another sound.
  for (int number : {-1, SoundNumber::Treasure + 1}) EXPECT_EQ(Hear([=] { SoundManager::PlaySound(number); }), 0);

  SoundManager::VolumeChange("SE", 0.05f);
  EXPECT_EQ(Hear(click), 0);
  SoundManager::VolumeChange("SE", 0.1f);
  TimeScaleManager::ToZero();
  EXPECT_EQ(Hear(click), 0);
  TimeScaleManager::ToOne();
  // The click is audible again at slider 0.1, so the silence before it came from the pause. A
  // level of -18 dB is about 0.126 of the peak at slider 1.
  EXPECT_NEAR(20 * std::log10(Hear(click) / full), -18, 0.1);
}

TEST_F(Sound, ASceneChangeIsSilentUntilTheNewSceneIsThere) {
  BGMManager::PlayBGM_Title();
  SceneChanger::Load("Test/Quiet");
  game.RunFrame();
  EXPECT_EQ(AudioListener::Volume(), 0);
  game.Wait(3);
  EXPECT_GT(AudioListener::Volume(), 0);
  // The title track does not carry over into the new scene.
  EXPECT_TRUE(Music().IsNull());
}

TEST_F(Sound, EachLevelAndEraHasItsTrack) {
  // Each row is indexed by ToInt(level), so D, at index 1, gives FutureD in the Future era. Space
  // uses the same tracks as Normal, and Future shares only the last two.
  const std::pair<EraType, std::vector<const char*>> table[] = {
      {EraType::Normal, {"Town", "LevelD", "LevelC", "LevelB", "LevelA", "LevelA"}},
      {EraType::Future, {"Future", "FutureD", "FutureC", "FutureB", "LevelA", "LevelA"}},
      {EraType::Space, {"Town", "LevelD", "LevelC", "LevelB", "LevelA", "LevelA"}}};
  for (const auto& [era, tracks] : table) {
    EraManager::Instance()->_CurrentEra = era;
    BGMManager::InitBGM_Normal();
    for (DisasterLevel level : EnumValues<DisasterLevel>()) {
      BGMManager::PlayBGM(level);
      EXPECT_EQ(Music().Text(), tracks[ToInt(level)]);
    }
  }
}

TEST_F(Sound, TracksKeepTheirPlace) {
  int changes = 0;
  BGMManager::Instance()->BGMChanged.Add([&] { ++changes; });
  BGMManager::PlayBGM(DisasterLevel::C);
  game.Wait(1);
  BGMManager::PlayBGM(DisasterLevel::C);
  BGMManager::StopBGM();
  game.Wait(1);
  BGMManager::ResumeBGM();
  game.Wait(1);
  // One second before the stop and one after the resume make 2. The repeated request did not
  // restart the track, and the second spent stopped does not count.
  EXPECT_NEAR(Source().Time(), 2, 0.05);
  // Neither the repeated request nor the resume counts as a change of track.
  EXPECT_EQ(changes, 1);

  BGMManager::PlayBGM_BossDeer_Skip();
  game.Wait(1);
  BGMManager::PlayBGM_BossDeer2(false);
  EXPECT_EQ(Music().Text(), "BossDeer2");
  EXPECT_NEAR(Source().Time(), 24, 0.05);

  BGMManager::PlayDLC(false, false);
  game.Wait(1);
  BGMManager::PlayDLC(true, false);
  EXPECT_EQ(Music().Text(), "Sea2");
  // Sea2 takes over at the place that Sea had reached after its one second, instead of starting at
  // 0.
  EXPECT_NEAR(Source().Time(), 1, 0.05);
}

TEST_F(Sound, SpecialTracksGiveWayToTheRightOne) {
  BGMManager::PlayJuke();
  BGMManager::StopJuke();
  EXPECT_EQ(Music().Text(), "Town");
  BGMManager::PlayJuke();
  BGMManager::PlayBGM_BossDog();
  BGMManager::StopJuke();
  BGMManager::PlayBGM_KOALA_DIED();
  // Ending the jukebox or the koala track does nothing once another track has replaced it, so the
  // boss keeps his music.
  EXPECT_EQ(Music().Text(), "BossDog");

  ThrillManager::Instance()->CurrentDisasterLV = DisasterLevel::B;
  BGMManager::PlayDLC(false, false);
  BGMManager::PlayBGM_KOALA();
  BGMManager::PlayBGM_KOALA_DIED();
  EXPECT_EQ(Music().Text(), "Sea");
  BGMManager::StopDLC();
  EXPECT_EQ(Music().Text(), "Town");
  // With the level at B, the music still fell back to Town above. Once enemies are counted, the
  // same fallback gives the level's own track.
  EnemyManager::Instance()->EnemyCount = 3;
  BGMManager::PlayBGM_KOALA();
  BGMManager::PlayBGM_KOALA_DIED();
  EXPECT_EQ(Music().Text(), "LevelB");

  EXPECT_GT(Hear(BGMManager::PlayInDead), 0.03f);
  // The death sound is heard although no music track is reported.
  EXPECT_TRUE(Music().IsNull());
}

TEST_F(Sound, OnlyLevelTracksFadeAndANewTrackEndsTheFade) {
  const float original = Source().volume;
  // Starts a track, asks for the quiet fade and returns the volume after the given time. Starting
  // the track first matters, because it brings the volume back up from the call before.
  const auto volumeAfterQuietening = [&](DisasterLevel level, double seconds) {
    BGMManager::PlayBGM(level);
    BGMManager::Instance()->ChangeBGMVolume_Silent();
    game.Wait(seconds);
    return Source().volume;
  };
  BGMManager::InitBGM_Normal();
  EXPECT_EQ(volumeAfterQuietening(DisasterLevel::E, 1.1), original);
  EXPECT_EQ(volumeAfterQuietening(DisasterLevel::D, 1.1), 0.03f);
  // Halfway through a fade of about one second the volume is near the middle between the start and
  // 0.03. That is half the start plus 0.015, which the tolerance of 0.04 covers.
  EXPECT_NEAR(volumeAfterQuietening(DisasterLevel::C, 0.5), original / 2, 0.04);
  BGMManager::PlayBGM(DisasterLevel::B);
  game.Wait(1);
  // Had the old fade gone on, the volume would be down at 0.03 by now.
  EXPECT_EQ(Source().volume, original);

  // The fade to zero must finish even while game time stands still.
  TimeScaleManager::ToZero();
  BGMManager::ChangeBGMVolume_Zero();
  game.Wait(3.1);
  EXPECT_EQ(Source().volume, 0);
}

TEST_F(Sound, WithoutThePoliceAboutTheMusicFadesOnceUnlessTheLevelIsA) {
  BGMManager::InitBGM_Normal();
  const float original = Source().volume;
  ThrillManager::Instance()->CurrentDisasterLV = DisasterLevel::D;
  auto& checker = Scenes::Active().Create("Police sense").Add<VEnemyChecker>();
  checker.waitTime = 2;
  BGMManager::PlayBGM(DisasterLevel::D);  // A new track starts the wait again.
  game.Wait(1.5);
  EXPECT_EQ(Source().volume, original);
  // The total is now 3.1 seconds: 2 of waiting, about 1 of fading and a small margin.
  game.Wait(1.6);
  EXPECT_EQ(Source().volume, 0.03f);

  BGMManager::Instance()->ChangeBGMVolume_Original();
  game.Wait(3);
  EXPECT_EQ(Source().volume, original) << "once in each quiet spell";

  // Lets more of the quiet spell pass, so that RemainTime being back at 2 can only come from
  // EnemyIn.
  game.Wait(0.5);
  checker.EnemyIn();
  EXPECT_NEAR(checker.RemainTime(), 2, 0.02f);
  game.Wait(3.1);
  EXPECT_EQ(Source().volume, 0.03f) << "an enemy's hit starts a new spell";

  ThrillManager::Instance()->CurrentDisasterLV = DisasterLevel::A;
  checker.EnemyIn();
  game.Wait(3.1);
  // The volume was 0.03 before this hit, so it has also had to climb back.
  EXPECT_EQ(Source().volume, original) << "never at the top level";
}

TEST_F(Sound, AnimatorStatesAndCutScenesSoundThroughTheSharedManagers) {
  auto moves = std::make_shared<AnimatorController>();
  moves->State("Idle");
  moves->Action("Roll", Share(AnimationClip{.length = 0.5f})).Hook<SEBehavior>(SoundNumber::Roll);
  Animator& animator = Object::Create("Body").Add<Animator>(moves);
  const auto roll = [&] { animator.SetTrigger("Roll"); };
  SoundManager::VolumeChange("SE", 1);
  EXPECT_GT(Hear(roll), 0.03f);
  // The roll lasts 0.5 seconds, so it is over before the trigger is set again.
  game.Wait(1);
  SoundManager::VolumeChange("SE", 0);
  EXPECT_EQ(Hear(roll), 0) << "it follows the effects slider";

  EraManager::Instance()->_CurrentEra = EraType::Future;
  PlayableBGMController& signals = Object::Create("Cut-scene").Add<PlayableBGMController>();
  signals.disasterLevel = DisasterLevel::D;
  signals.PlayBGM();
  EXPECT_EQ(Music().Text(), "FutureD");
  signals.StopBGM();
  game.Wait(1);
  signals.ResumeBGM();
  EXPECT_TRUE(Source().IsPlaying());
  // The track was stopped in the frame it started, so its place is still 0 after a second of
  // silence.
  EXPECT_NEAR(Source().Time(), 0, 0.05);
}

}  // namespace
}  // namespace vandrel
