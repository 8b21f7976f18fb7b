#include "combat/item_drop_manager.h"
#include "combat/treasure_chest.h"
#include "framework/publisher/ads/ad_manager.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/ui_animation.h"
#include "packages/localization/localization.h"
#include "play/play_through.h"
#include "support/recording_device.h"
#include "support/text_fit.h"
#include "world/enemy_manager.h"

namespace vandrel {
namespace {

constexpr char kScene[] = "Test/Treasure";
/// Popups take no input at first.
constexpr double kSettle = 0.4;

bool IsShown(const char* name) { return static_cast<bool>(FindNamed(name)); }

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

TEST(AdOffers, ClosingOneScreenLeavesTheGamePausedUnderTheOther) {
  const auto adBox = [](PlayThrough& game) {
    GameAdManager::Instance()->m_time = 200;
    game.Wait(kSettle);
    ASSERT_TRUE(IsShown("Ad Box"));
  };
  const auto escape = [](PlayThrough& game) {
    game.Do("key Escape");
    game.Wait(kSettle);
  };
  struct Case {
    const char* name;
    /// Opens the first screen; the pause menu then opens over it.
    std::function<void(PlayThrough&)> openFirst;
    const char* closeFirst;
    bool menuClosesFirst;
  };
  for (const Case& test : {Case{"ad box closed first", adBox, "Decline Gift", false},
                           Case{"menu over the ad box closed first", adBox, "Decline Gift", true},
                           Case{"treasure popup closed first", AskAtTheChest, "Leave Chest", false},
                           Case{"menu over the treasure popup closed first", AskAtTheChest, "Leave Chest", true}}) {
    SCOPED_TRACE(test.name);
    PlayThrough game({.scene = kScene});
    game.Wait(2.5);
    test.openFirst(game);
    escape(game);
    ASSERT_TRUE(MenuManager::IsOpen());
    if (test.menuClosesFirst) {
      escape(game);
      EXPECT_FALSE(MenuManager::IsOpen());
    } else {
      Choose(game, test.closeFirst);
      EXPECT_TRUE(MenuManager::IsOpen());
    }
    EXPECT_EQ(Time::Scale(), 0);
    game.Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    test.menuClosesFirst ? Choose(game, test.closeFirst) : escape(game);
    EXPECT_FALSE(MenuManager::IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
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
  EXPECT_TRUE(game.WaitUntil([&] { return !before && Scenes::Active().Name() == kScene; }, 5));
}

TEST(AdOffers, ThePopupsFitInEveryLanguage) {
  PlayThrough game({.scene = kScene, .size = {1024, 768}});
  for (const char* popup : {"Ad Box", "Treasure Popup", "Ad Failed Popup"}) {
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
