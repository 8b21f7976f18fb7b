/*
 * Plays through the offers tied to ads: the gift box that appears after a quiet time, and the
 * chest popup with its ad button. Opening either stops game time, and the tests check that the
 * ways out set the scale back to 1. The game is driven with keys and clicks, but the ad manager's
 * timer and the enemy count are also set directly, to reach a state without the wait or the fight.
 */
#include "combat/item_drop_manager.h"
#include "combat/treasure_chest.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/publisher/ads/ad_manager.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_manager.h"
#include "packages/localization/localization.h"
#include "play/play_through.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "support/recording_device.h"
#include "support/text_fit.h"
#include "world/enemy_manager.h"

namespace vandrel {
namespace {

constexpr char kScene[] = "Test/Treasure";
/// Popups take no input at first.
constexpr double kSettle = 0.4;

// An inactive object counts as not shown, as FindNamed passes over those unless told
// Inactive::Include.
bool IsShown(const char* name) { return static_cast<bool>(FindNamed(name)); }

// The scene's own chest stands at (0, 0, 8), one unit from the warp. A failed ASSERT here only
// leaves this helper, not the test that called it.
void AskAtTheChest(PlayThrough& game) {
  game.Do("warp 0 0 7");
  game.Wait(0.5);
  game.Do("key E");
  game.Wait(kSettle);
  ASSERT_TRUE(IsShown("Treasure Popup"));
  ASSERT_EQ(Time::Scale(), 0);
}

void Choose(PlayThrough& game, const std::string& button) {
  game.Do("click \"" + button + "\"");
  game.Wait(kSettle);
}

TEST(AdOffers, TheBoxComesAfterNinetyQuietSecondsAndBothButtonsResume) {
  PlayThrough game({.scene = kScene, .fps = 20});
  GameAdManager& ads = *GameAdManager::Instance();
  game.Wait(89.5);
  EXPECT_FALSE(IsShown("Ad Box"));
  game.Wait(1);
  ASSERT_TRUE(IsShown("Ad Box"));
  EXPECT_EQ(Time::Scale(), 0);
  Choose(game, "Decline Gift");
  EXPECT_EQ(Time::Scale(), 1);

  // This is well past the 90 seconds, so only the enemies, and then canShowInst, hold the box
  // back. A box that came too early would still be open at the check below.
  ads.m_time = 200;
  EnemyManager::Instance()->EnemyCount = 3;
  game.Wait(0.5);
  EnemyManager::Instance()->EnemyCount = 0;
  ads.canShowInst = false;
  game.Wait(0.5);
  EXPECT_FALSE(IsShown("Ad Box"));
  ads.canShowInst = true;
  game.Wait(0.5);
  game.Do("key Space");
  EXPECT_EQ(game.Count("Show Interstitial ad"), 1);
  EXPECT_FALSE(IsShown("Ad Box"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(AdOffers, NoBoxComesOverTheDeathPanel) {
  PlayThrough game({.scene = kScene});
  game.Wait(2.5);
  VandrelManager::Instance()->VStatusScript->KillDeer();
  game.Wait(1);
  ASSERT_TRUE(UIManager::Instance()->DiedPanel->IsActive());
  GameAdManager::Instance()->m_time = 200;
  game.Wait(1);
  EXPECT_FALSE(IsShown("Ad Box"));
  // A box would have stopped time, so a scale of 1 also shows that none came.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(AdOffers, TheGiftChestStandsOnTheGroundBesideThePlayerAndCanBeTakenAtOnce) {
  // With a wall just ahead of the camera, the chest goes to a side instead of into the wall.
  for (const bool walled : {false, true}) {
    SCOPED_TRACE(walled ? "wall ahead" : "open lawn");
    PlayThrough game({.scene = kScene});
    game.Do("warp -10 0 -10");
    game.Wait(2.5);
    const Vec3 player = VandrelManager::VPosition();
    const Vec3 ahead = Normalized(Flat(Camera::Main()->object.Forward()));
    if (walled) {
      // The wall is centred 1.6 ahead and turned to face the player, so its near side is 1.4 away,
      // closer than the chest may stand.
      Scenes::Active().Create("Wall", player + ahead * 1.6f).Add<BoxCollider>(Vec3(6, 6, 0.4f));
      FindNamed("Wall")->LookAt(player + ahead * 3);
    }
    GameAdManager::Instance()->m_time = 200;
    game.Wait(kSettle);
    Choose(game, "Accept Gift");
    ASSERT_EQ(Time::Scale(), 1);
    game.Wait(0.5);
    Ref<TreasureChest> gift;
    for (const Ref<TreasureChest>& chest : FindAll<TreasureChest>()) {
      // The chest that belongs to the scene is within 1 of this point; the other one is the gift.
      if (Distance(chest->object.Position(), Vec3(0, 0, 8)) > 1) gift = chest;
    }
    ASSERT_TRUE(gift);
    const Vec3 chest = gift->object.Position();
    EXPECT_NEAR(chest.y, 0, 0.01);
    EXPECT_GT(Length(Flat(chest - player)), 1.6f);
    const float along = Dot(Flat(chest - player), ahead);
    if (walled) {
      EXPECT_LT(along, 0.5f);
    } else {
      EXPECT_GT(along, 1.f);
    }
    game.Do("key E");
    game.Wait(kSettle);
    EXPECT_TRUE(IsShown("Treasure Popup"));
  }
}

TEST(AdOffers, EachWayOutOfTheTreasurePopupResumes) {
  for (const auto& [button, opens] : {std::pair{"Leave Chest", false}, {"Open Chest", true}, {"Open With Ad", true}}) {
    SCOPED_TRACE(button);
    PlayThrough game({.scene = kScene});
    game.Wait(0.5);
    EXPECT_NEAR(Find<TreasureChest>()->object.Position().y, 0, 0.01);
    game.Do("key E");
    EXPECT_FALSE(IsShown("Treasure Popup"));
    AskAtTheChest(game);
    Choose(game, button);
    EXPECT_EQ(!Find<TreasureChest>(), opens);
    EXPECT_FALSE(IsShown("Treasure Popup"));
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST(AdOffers, AFailedAdGrantsNothingAndItsPopupResumes) {
  PlayThrough game({.scene = kScene, .prepare = RecordingDevice::Install});
  BGMManager::PlayBGM_Title();
  AskAtTheChest(game);
  Choose(game, "Open With Ad");
  EXPECT_TRUE(game.State()["music"].IsNull());
  // These two messages play the ad side's reply: showing failed, then the ad closed. The music
  // that stopped for the ad must come back with the popup.
  Application::Current().PostMessage("LMADVessaMgr", "onShowFailedCallback");
  Application::Current().PostMessage("LMADVessaMgr", "onADCloseCallback");
  game.Wait(kSettle);
  EXPECT_TRUE(IsShown("Ad Failed Popup"));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(game.State()["music"].IsNull());

  game.Do("key Space");
  EXPECT_FALSE(IsShown("Ad Failed Popup") || IsShown("Treasure Popup"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Find<TreasureChest>());
  EXPECT_FALSE(ItemDropManager::Instance()->isEquipPro);
}

TEST(AdOffers, TheEquipmentRewardReloadsTheScene) {
  PlayThrough game({.scene = kScene});
  const Ref<AdManager> before = AdManager::Instance();
  before->ShowReward(RewardType::Equip);
  // The reloaded scene has the same name, so the old manager's emptied Ref is what tells that the
  // reload took place.
  EXPECT_TRUE(game.WaitUntil([&] { return !before && Scenes::Active().Name() == kScene; }, 5));
}

TEST(AdOffers, ThePopupsFitInEveryLanguage) {
  PlayThrough game({.scene = kScene, .size = {1024, 768}});
  for (const char* popup : {"Ad Box", "Treasure Popup", "Ad Failed Popup"}) {
    // The popups are opened together without their triggers, which is enough to measure their
    // texts.
    FindNamed(popup, Inactive::Include)->SetActive(true);
  }
  for (const LanguageInfo& language : Localization::Source().Languages()) {
    Localization::SetCurrentLanguage(language.name);
    game.RunFrame();
    ExpectTextsFit();
  }
}

}  // namespace
}  // namespace vandrel
