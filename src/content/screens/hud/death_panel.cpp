/*
 * Builds the panel shown on death, with its title, a note and three choices. When the panel
 * becomes active, DelayedMenu waits and then opens the button group on the same object, while a
 * watcher hides the rest of the HUD. The choices report to VInputManager, and the way to the title
 * also loads that scene.
 */
#include "content/screens/hud/hud_parts.h"
#include "content/screens/kit/menu_kit.h"
#include "framework/scene_changer.h"
#include "framework/ui/debug/port_components.h"
#include "framework/ui/menu/selectable_button_group.h"
#include "framework/ui/watcher.h"
#include "player/v_input_manager.h"

namespace vandrel {
namespace {

/// Offers the buttons a moment after the panel appears, so that a jump meant for the fight chooses nothing.
class DelayedMenu : public Component {
 private:
  // Runs at each activation, so every death starts the wait afresh.
  void OnEnable() override { Run(OpenSoon()); }

  Routine OpenSoon() {
    // Counted in real seconds, so slowed or stopped game time does not hold the buttons back.
    co_await RealSeconds(0.8f);
    SelectableButtonGroup& group = *object.Get<SelectableButtonGroup>();
    // Drops the entries of an earlier opening before the group opens again.
    group.SelectableButtonList.clear();
    group.Open();
  }
};

SelectableButton& AddChoice(Object& row, std::string name, const Words& words, const char* icon, bool primary,
                            std::function<void()> onChosen) {
  SelectableButton& button = AddMenuButton(row, std::move(name), words, std::move(onChosen),
                                           {.place = Place::Sized(320, 76), .icon = icon, .primary = primary});
  // Steps within the group, so the order in which AddDeathPanel adds the choices is the order in
  // which the focus moves.
  button.nextLeft = -1;
  button.nextRight = 1;
  return button;
}

void GoToTitle() {
  // The input manager hears of the choice before the scene change is requested.
  VInputManager::Instance()->PressedTitleButton();
  SceneChanger::Load(SceneName::Title);
}

}  // namespace

void AddDeathPanel(UIManager& hud, Object& screen, const char* note) {
  Image& wash = AddPlate(screen, "Death Panel", Palette::Maroon.WithAlpha(0.45f), Place::Fill(-1), 0);
  wash.bottomColor = Palette::Black;
  // A move of zero means the panel does not travel; the UIAnimation serves as the HUD's handle to
  // show it.
  hud.DiedPanel = Slides(wash.object, {});
  auto& console = wash.object.Add<NXPostProcessDisabler>();
  console._diedPanel = wash.object;
  console._diedPanelColor = wash.color;
  wash.object.Add<SelectableButtonGroup>();
  wash.object.Add<DelayedMenu>();
  // This group fades everything under the HUD's object. The panel must therefore be on another
  // screen, or it would vanish together with the HUD.
  CanvasGroup& others = hud.object.Add<CanvasGroup>();
  screen.Add<Watcher>().Watch([&hud] { return hud.DiedPanel->IsActive(); },
                              [&others](bool died) { others.alpha = died ? 0 : 1; });

  Object& column = AddColumn(wash.object, "Content", Place::At(Anchor::Top, {0, -90}, {1100, kFit}), 0);
  AddLabel(column, "hud.died", RowPlace(120), {.size = 88, .overGame = true, .name = "Title"});
  AddLabel(column, note, RowPlace(50), {.size = 30, .overGame = true, .name = "Note"});

  Object& row = AddRow(wash.object, "Choices", Place::At(Anchor::Bottom, {0, 100}, {0, 76}), Theme::Margin);
  AddChoice(row, "Retry", "common.retry", "Retry", true, [] { VInputManager::Instance()->PressedRetryButton(); });
  // This choice has its own handle, so the HUD can offer or withhold it apart from the other two.
  hud.WeaponSaveButton = Slides(AddChoice(row, "Keep Equipment", "hud.keepEquipment", "Film", false,
                                          [] { VInputManager::Instance()->PressedRetryButton_WithW(); })
                                    .object,
                                {});
  AddChoice(row, "Quit To Title", "menu.title", "Home", false, GoToTitle);
}

}  // namespace vandrel
