/*
 * Opens HUD screens in a running game and checks that their text fits in each language, that the
 * death panel takes input only when ready, and that its note suits the scene. A separate test
 * draws a sprite and reads back its pixels.
 */
#include "content/screens/kit/drawing.h"
#include "engine/core/find.h"
#include "engine/ui/text.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/menu/selectable_button_manager.h"
#include "framework/ui/ui_manager.h"
#include "packages/localization/localization.h"
#include "play/play_through.h"
#include "support/text_fit.h"

namespace vandrel {
namespace {

TEST(HudScreensTest, EveryPanelHoldsItsTextInEveryLanguage) {
  PlayThrough game({.scene = "Test/HUD", .size = {1024, 768}});
  game.Wait(0.1);
  // Hidden panels are included and switched on, since their texts must fit too.
  for (const Ref<UIAnimation>& panel : FindAll<UIAnimation>(Inactive::Include)) panel->SetActive(true);
  MenuManager::Instance()->DoMenu(true);
  for (const LanguageInfo& language : Localization::Source().Languages()) {
    Localization::SetCurrentLanguage(language.name);
    game.Wait(0.1);
    ExpectTextsFit();
  }
}

TEST(HudScreensTest, TheDeathPanelIgnoresALateJumpAndOffersOnlyWhatItShows) {
  PlayThrough game({.scene = "Test/HUD"});
  const Ref<UIManager> hud = UIManager::Instance();
  hud->DiedPanel->SetActive(true);
  hud->WeaponSaveButton->SetActive(false);
  // Pressed in the moment the panel opens, the key must do nothing, because no button is
  // selectable yet; a second later they are.
  game.Do("key Space");
  EXPECT_FALSE(SelectableButtonManager::ExistButtons());
  game.Wait(1);
  game.Do("key Right");
  EXPECT_EQ(SelectableButtonManager::Instance()->CurrentSelectedButton()->object.Name(), "Quit To Title");
}

TEST(HudScreensTest, TheDeathPanelSaysWhatTheFallSpared) {
  for (const auto& [scene, spared] : {std::pair("Test/HUD", "The city is safe, for now."),
                                      std::pair("Space", "The Earth is safe, for now.")}) {
    PlayThrough game({.scene = scene});
    Localization::SetCurrentLanguage("English");
    UIManager::Instance()->DiedPanel->SetActive(true);
    game.Wait(0.1);
    EXPECT_EQ(FindNamed("Note")->Get<Text>()->text, spared) << scene;
  }
}

TEST(DrawingTest, FillsCutsMirrorsAndPaintsBehind) {
  constexpr Color kRed{1, 0, 0, 1};
  Drawing drawing;
  // The mirrored box covers x 10 to 40 and 60 to 90. Mirroring is switched off before the disc, so
  // only the left half gets a hole.
  drawing.Mirror().Box({10, 10}, {40, 40}).Mirror(false).Erase().Disc({25, 25}, 8);
  // Ink behind shows only where nothing was painted: red appears in the hole, while the white at x
  // 12 stays white.
  const Sprite sprite = drawing.InkBehind(kRed).Box({0, 20}, {50.5f, 30}).ToSprite(100);
  // Drawing y runs down and sprite rows run up, hence the flip: y 25 is row 74.
  const auto at = [&](int x, int y) { return sprite.Pixel(x, 99 - y); };
  EXPECT_EQ(at(12, 25), kWhite);
  EXPECT_EQ(at(75, 25), kWhite);
  EXPECT_EQ(at(25, 25), kRed);
  EXPECT_EQ(at(25, 75), kClear);
  // The red box ends at x 50.5 and so covers half of pixel 50.
  EXPECT_NEAR(at(50, 25).a, 0.5f, 0.02f) << "an edge is smoothed";
}

}  // namespace
}  // namespace vandrel
