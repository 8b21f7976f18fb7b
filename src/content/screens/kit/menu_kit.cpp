/*
 * Builds menus and modal screens from the kit's dialogs and controls. A menu starts hidden with a
 * SelectableButtonParent on its root, and its entries are buttons made selectable, which report
 * through `ChoosedEvent`. A modal screen gets a watcher that shows its prompt or glyph while the
 * screen is on top and touch was not the last input used.
 */
#include "content/screens/kit/menu_kit.h"

#include "content/screens/kit/prompts.h"
#include "engine/ui/widgets/toggle.h"
#include "framework/ui/watcher.h"

namespace vandrel {

Menu AddMenu(Object& screen, std::string name, const Words& title, float width, float height) {
  const Dialog dialog = AddDialog(screen, std::move(name), title, width, height);
  ShowCanvasGroup(*dialog.root.Get<CanvasGroup>(), false);
  return {dialog.root.Add<SelectableButtonParent>(), dialog.body};
}

SelectableButton& AddMenuButton(Object& parent, std::string name, const Words& words, std::function<void()> onChosen,
                                const ButtonStyle& style) {
  // The button's own click handler stays empty, since `onChosen` hangs on the entry instead.
  SelectableButton& entry = MakeSelectable(AddButton(parent, std::move(name), words, {}, style).object);
  entry.ChoosedEvent.Add(std::move(onChosen));
  return entry;
}

namespace {

void ShowWhileOnTop(ModalScreen& screen, Object& guide) {
  // Both functions hold plain references, so the guide has to live as long as the watcher on the
  // screen's object.
  screen.object.Add<Watcher>().Watch([&screen] { return screen.IsTop() && Input::LastUsed() != InputKind::Touch; },
                                     [&guide](bool shown) { guide.SetActive(shown); });
}

}  // namespace

ModalScreen& MakeModal(Object& root, const Words& words, std::function<void()> onBack) {
  ModalScreen& screen = root.Add<ModalScreen>();
  screen.onBack = std::move(onBack);
  if (!words.IsEmpty()) {
    ShowWhileOnTop(screen, AddPrompt(root, "Back Guide", {{PromptAction::Menu, words}}, Anchor::Bottom, {0, 6}));
  }
  return screen;
}

void MarkWithMenuKey(ModalScreen& screen, Object& button) {
  Object& glyph = AddControlGlyph(button, PromptAction::Menu, 40, Anchor::Right, {-12, 0});
  glyph.SetName("Back Guide");
  ShowWhileOnTop(screen, glyph);
}

Toggle& AddWideToggle(Object& parent, std::string name, const Place& place) {
  // The toggle keeps the whole place for clicks; only its two looks shrink to the switch's width.
  Toggle& toggle = AddToggle(parent, std::move(name), place);
  for (const Ref<Object>& look : {toggle.onMark, toggle.offMark})
    look->Get<UiRect>()->SetPlace(FormControl(kSwitchWidth));
  return toggle;
}

}  // namespace vandrel
