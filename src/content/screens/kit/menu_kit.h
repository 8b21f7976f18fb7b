#pragma once

// Menus that the arrow keys, a stick, the mouse and a finger all work. Their entries are offered in the order they
// were added.
//
//     const Menu pause = AddMenu(screen, "Pause", "menu.paused", 480);
//     AddMenuButton(pause.body, "Resume", "menu.resume", resume, {.primary = true});
//     pause.parent.Open();

#include "content/screens/kit/kit.h"
#include "framework/ui/menu/modal_screen.h"
#include "framework/ui/menu/selectable_button_parent.h"

namespace vandrel {

struct Menu {
  /// Opens and closes it.
  SelectableButtonParent& parent;
  /// The panel, a column that starts with the title.
  Object& body;
};

/// A dialog that starts closed.
Menu AddMenu(Object& screen, std::string name, const Words& title, float width, float height = kFit);

/// Makes any widget, such as a form row, an entry of the menu above it.
template <class Entry = SelectableButton>
Entry& MakeSelectable(Object& widget) {
  Entry& entry = widget.Add<Entry>();
  entry.selectedMark = AddSelectionMark(widget);
  return entry;
}

SelectableButton& AddMenuButton(Object& parent, std::string name, const Words& words, std::function<void()> onChosen,
                                const ButtonStyle& style = {});

/// Makes a dialog's `root` a screen that pauses the game and answers the menu and back controls (`ModalScreen`), both
/// with `onBack`. While it is on top, a prompt at the foot of the screen names the menu control and `words`, what it
/// does, unless the player is using touch. Empty `words` leave the prompt out.
ModalScreen& MakeModal(Object& root, const Words& words, std::function<void()> onBack);
/// For a screen whose panel leaves no room under it: the menu control's glyph on the button that does the same.
void MarkWithMenuKey(ModalScreen& screen, Object& button);

/// A switch at the right end of `place`, which a click anywhere in `place` flips.
Toggle& AddWideToggle(Object& parent, std::string name, const Place& place = {});
inline constexpr float kSwitchWidth = 76;

}  // namespace vandrel
