/*
 * Runs the "Othello" and "Animal Puzzle" scenes and checks that their texts fit in each language
 * the localization source lists, and that their mode choice leads back to the city. The fitting
 * tests share one helper, which forces the listed widgets and menus on screen together, then
 * switches languages in the same running game. The last test gets there by input alone.
 */
#include "engine/core/find.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "packages/localization/localization.h"
#include "play/play_through.h"
#include "support/text_fit.h"

namespace vandrel {
namespace {

void ExpectFitInEveryLanguage(const char* scene, std::initializer_list<const char*> shown,
                              std::initializer_list<const char*> menus) {
  PlayThrough game({.scene = scene, .size = {1024, 768}});
  game.Wait(0.2);
  for (const char* name : shown) {
    const Ref<Object> widget = FindNamed(name, Inactive::Include);
    ASSERT_TRUE(widget) << name;
    // The parents are switched on too, since an active object under an inactive parent still
    // doesn't show.
    for (Ref<Object> at = widget; at; at = at->Parent()) at->SetActive(true);
  }
  for (const char* name : menus) FindNamed(name, Inactive::Include)->Get<SelectableButtonParent>()->Open();
  for (const LanguageInfo& language : Localization::Source().Languages()) {
    SCOPED_TRACE(language.name);
    Localization::SetCurrentLanguage(language.name);
    // Gives the texts time to take up the new language before they are measured.
    game.Wait(0.5);
    ExpectTextsFit();
  }
}

TEST(MiniGameScreens, ThePuzzlesTextsFitInEveryLanguage) {
  ExpectFitInEveryLanguage("Animal Puzzle",
                           {"Page 1", "Page 2", "Page 3", "Text Start", "Text Restart", "Text Shuffling", "Celebration",
                            "New Record", "Rotate Buttons"},
                           {"Mode Choice"});
}

TEST(MiniGameScreens, ReversisTextsFitInEveryLanguage) {
  ExpectFitInEveryLanguage(
      "Othello",
      {"Page 1", "Page 2", "Page 3", "You Turn", "Cow Turn", "Player1 Turn", "Player2 Turn", "Cant Put Black",
       "Cant Put White", "You Win", "Cow Win", "Player1 Win", "Player2 Win", "Draw"},
      {"Mode Choice", "Result"});
}

TEST(MiniGameScreens, TheModeChoiceLeadsBackToTheCityByItsButtonOrTheMenuKey) {
  for (const char* scene : {"Othello", "Animal Puzzle"}) {
    for (const char* leave : {"key Escape", "click \"Leave Game\""}) {
      SCOPED_TRACE(fmt::format("{}, {}", scene, leave));
      // A fresh game for each pair, four in all, because leaving ends up in another scene.
      PlayThrough game({.scene = scene});
      for (const char* line : {"wait 0.5", "click Skip", "wait 0.5"}) game.Do(line);
      ASSERT_TRUE(FindNamed("Mode Choice")->Get<SelectableButtonParent>()->IsOpen());
      game.Do(leave);
      EXPECT_TRUE(game.WaitUntil([] { return Scenes::Active().Name() == "City Future"; }, 3));
    }
  }
}

}  // namespace
}  // namespace vandrel
