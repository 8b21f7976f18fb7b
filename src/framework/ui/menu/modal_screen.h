#pragma once

#include "engine/core/component.h"
#include "framework/ui/menu/selectable_button.h"

namespace vandrel {

/// A screen that pauses the game and answers the menu and back controls: the pause menu, a popup, a panel. It is up
/// while its object is active. Screens that are up stack in the order they came up, and the one on top rules:
/// - only its buttons can be chosen; those of the screens under it wait, out of reach, until it goes;
/// - it alone takes the menu control (Esc, the gamepad's Start) and the back control (Backspace, B);
/// - the pause menu opens only when no screen is up, or over one that lets it come (`menuMayCover`).
/// A screen that has just come up or come back to the top takes no press in that frame, so that the press that
/// brought it there is not read again.
class ModalScreen : public Component {
 public:
  /// What the back control does while this screen is on top, usually what its cancel control does; left empty, the
  /// back control does nothing here.
  std::function<void()> onBack;
  /// What the menu control does while this screen is on top; left empty, the same as `onBack`.
  std::function<void()> onMenu;
  /// The pause menu may open over it. Without this, the menu control answers the screen and no menu opens.
  bool menuMayCover = false;
  /// Hands the buttons below it to the navigation itself, this many real seconds after it comes up, so that a press
  /// meant for the game chooses nothing; until then it takes no menu or back press either, so that an Esc meant to
  /// pause the game does not answer a popup that came up just then. Negative for a screen whose panel hands them over
  /// itself.
  float offerButtonsAfter = -1;

  /// The screen on top, or null.
  static Ref<ModalScreen> Top();
  static bool IsAnyUp() { return static_cast<bool>(Top()); }
  /// Asked before the pause menu opens.
  static bool MayMenuOpen();
  /// The top screen, if any, takes this frame's menu or back press. Answers true while a screen is up or one went
  /// this frame: the menu and back presses, and the game's own controls, are then not the caller's. The same answer
  /// all frame, so that whoever asks first acts and the others only hear it.
  static bool TakePresses();

  bool IsTop() const { return Top().Get() == this; }
  /// The screen that waits under this one, or null.
  Ref<ModalScreen> Below() const;
  /// Takes buttons out of the navigation until this screen goes.
  void Cover(Refs<SelectableButton> buttons);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override { TakePresses(); }
  Ref<ModalScreen> Above() const;
  Routine OfferSoon();
  /// Own buttons that the navigation lists, and takes them out of it.
  Refs<SelectableButton> WithdrawOwn();

  /// The buttons that were open when it came up, given back when it goes.
  Refs<SelectableButton> covered;
  int64_t topSince = 0;
  float deafUntil = 0;
};

}  // namespace vandrel
