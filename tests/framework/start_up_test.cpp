/*
 * Covers the path from the loading scene into play, the change from one scene to another, and what
 * the save data holds after a restart. The loading scene reads its target from the preferences and
 * makes the manager container before the target is built. Tests give saved values first and then
 * let frames run or restart the game, since that is when they are read or reset. Where a load
 * names a default, it mostly differs from the expected value, so a missing key cannot pass for a
 * right answer.
 */
#include "engine/audio/audio_listener.h"
#include "engine/storage/store.h"
#include "engine/ui/widgets/slider.h"
#include "framework/load_scene_acync.h"
#include "framework/manager_container.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/serialization.h"
#include "framework/scene_changer.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/settings/settings_manager.h"
#include "framework/update_from_ex.h"
#include "play/play_through.h"
#include "player/equipment/v_equip_type.h"
#include "player/vandrel_manager.h"
#include "world/era_manager.h"
#include "world/zone_type.h"

namespace vandrel {
namespace {

// Its count stands still when updates are frozen, which shows the freeze apart from the time
// scale.
struct FrameCounter : UpdateFromEx {
  int frames = 0;
  void UpdateMe() override { ++frames; }
};

const SceneRecipe kHere("Test/Here", [](Scene& scene) { scene.Create("Counter").Add<FrameCounter>(); });
// Logs from inside the recipe, so the number tells how many containers existed while the scene was
// being built.
const SceneRecipe kThere("Test/There",
                         [](Scene&) { Log("There has {} managers", FindAll<ManagerContainer>().size()); });

// Looks the manager up on every call, so no reference is held across a restart.
SaveDataManager& Saves() { return *SaveDataManager::Instance(); }

TEST(StartUp, TheLoadingSceneMakesTheContainerBeforeItsTarget) {
  PlayThrough game({.scene = SceneName::LoadScene});
  EXPECT_FALSE(ManagerContainer::Instance());
  // Must be stored before the first frames run, because the loading scene then reads the target
  // and clears it.
  Preferences().Save(SaveKeyUtility::LoadScene, std::string("Test/There"));
  game.Wait(0.2);
  EXPECT_EQ(game.Count("There has 1 managers"), 1);
  EXPECT_EQ(Saves().Load(SaveKeyUtility::VersionKey, 0), 1);

  game.Do("restart");  // The target was cleared when it was read.
  game.Wait(0.2);
  // Without a stored target the loading scene goes on to the title.
  EXPECT_EQ(Scenes::Active().Name(), SceneName::Title);
  EXPECT_EQ(FindAll<ManagerContainer>().size(), 1);
}

TEST(SceneChanger, FreezesAndSilencesTheOldSceneAndRestoresTheVolumeInTheNew) {
  PlayThrough game({.scene = "Test/Here"});
  SettingsManager::DSettings()->Volume = 0.3f;
  game.Wait(0.1);
  // Starts from a stopped clock, so that the scale of 1 seen below must come from the scene
  // change.
  TimeScaleManager::ToZero();
  const Ref<FrameCounter> counter = Find<FrameCounter>();
  const int frames = counter->frames;

  SceneChanger::Load("Test/There");
  game.RunFrame();
  EXPECT_TRUE(LoadSceneAcync::IsLoading());
  // Updates are held back although the time scale is 1 again, so the freeze does not depend on the
  // scale.
  EXPECT_EQ(counter->frames, frames);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(AudioListener::Volume(), 0);

  game.Wait(0.2);
  // The reference turns false once the old scene's object is destroyed.
  EXPECT_FALSE(counter);
  EXPECT_FALSE(LoadSceneAcync::IsLoading());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.3f);
}

TEST(SceneChanger, ASecondRequestOnlyChangesTheAdRules) {
  // The second request comes once in the same frame as the first and once a frame later, when the
  // load is under way. The first target wins both times.
  for (int framesBetween : {0, 1}) {
    PlayThrough game({.scene = "Test/Here"});
    SceneChanger::Load("Test/There");
    if (framesBetween > 0) game.RunFrame();
    SceneChanger::Load(SceneName::Space);
    game.Wait(0.3);
    EXPECT_EQ(Scenes::Active().Name(), "Test/There");
    EXPECT_EQ(game.Count("sceneName : "), 1);
    EXPECT_FALSE(GameAdManager::Instance()->canShowInst);
  }
}

TEST(SceneChanger, TheBarSwingsWhileALoadLasts) {
  PlayThrough game({.scene = SceneName::LoadScene});
  LoadSceneAcync& loader = *LoadSceneAcync::Instance();
  loader.object.KeepAcrossScenes();  // A real load would end it within a few frames.
  // The bar goes up for two seconds and down for two, so one swing takes four. Samples a second
  // apart read 0.5, 1, 0.5, 0 and then 0.5 again.
  for (float expected : {0.5f, 1.f, 0.5f, 0.f, 0.5f}) {
    game.Wait(1);
    EXPECT_NEAR(loader.loadSlider->Value(), expected, 0.03f);
  }
}

TEST(Saves, QuittingResetsWhatLastsOneRunAndADeadPlayersEquipment) {
  PlayThrough game({.scene = "Test/Here"});
  const std::vector equipment{VEquipType::AK47};
  Saves().Save(SaveKeyUtility::CurrentZoneType, ZoneType::Othello);
  Saves().Save(SaveKeyUtility::SpaceLoseCount, 4);
  Saves().Save(SaveKeyUtility::RecordEasy, 1234);
  SaveFile().Save(SaveKeyUtility::EquipedItemIndex, equipment);
  game.Do("restart");
  // The value falls back to Other. Bread is the default here, so it would show up if the key were
  // simply gone.
  EXPECT_EQ(Saves().Load(SaveKeyUtility::CurrentZoneType, ZoneType::Bread), ZoneType::Other);
  EXPECT_EQ(Saves().Load(SaveKeyUtility::SpaceLoseCount, 0), 1);
  EXPECT_EQ(Saves().Load(SaveKeyUtility::RecordEasy, 0), 1234);
  // A stored number read as a string gives the default instead of failing.
  EXPECT_EQ(Saves().Load(SaveKeyUtility::RecordEasy, std::string("wrong type")), "wrong type");
  // The equipment survives this restart because no dead player was present.
  EXPECT_EQ(Saves().Load(SaveKeyUtility::EquipedItemIndex, std::vector<VEquipType>()), equipment);

  Object& player = Object::Create("Player");
  player.SetActive(false);
  VandrelManager::SetInstance(player.Add<VandrelManager>());
  // Sets the state without running its handlers, so only the value itself can affect what quitting
  // does.
  VandrelManager::Instance()->CurrentSTATE.SetValueWithoutCallback(VSTATE::Dead);
  game.Do("restart");
  // The default is the full list, so an empty result means that an empty list was really stored.
  EXPECT_TRUE(Saves().Load(SaveKeyUtility::EquipedItemIndex, equipment).empty());
}

TEST(Saves, LevelBIsRememberedForEachCityEra) {
  PlayThrough game({.scene = "Test/Here"});
  SaveKeyUtility::SetIsReachedLV_B(true);
  EXPECT_TRUE(SaveKeyUtility::IsReachedLV_B());
  EraManager& eras = Object::Create("Eras").Add<EraManager>();
  for (EraType era : {EraType::Future, EraType::Space}) {
    eras._CurrentEra = era;
    // The flag set before does not show in this era, so Future keeps its own. In Space the flag
    // stays false even after it is set.
    EXPECT_FALSE(SaveKeyUtility::IsReachedLV_B());
    SaveKeyUtility::SetIsReachedLV_B(true);
    EXPECT_EQ(SaveKeyUtility::IsReachedLV_B(), era == EraType::Future);
  }
}

TEST(Saves, AMapWrapperDropsKeysWithoutValues) {
  const auto wrapper =
      FromData<Serialization<int, bool>>(Data::Parse(R"({"keys": [1, 2, 3], "values": [true, false]})"));
  // Keys and values are paired by index, so key 3, which has no partner, is left out.
  EXPECT_EQ(wrapper.ToDictionary(), (std::map<int, bool>{{1, true}, {2, false}}));
}

}  // namespace
}  // namespace vandrel
