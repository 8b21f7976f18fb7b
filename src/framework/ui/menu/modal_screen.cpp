#include "framework/ui/menu/modal_screen.h"

#include "framework/ui/input_utility.h"
#include "framework/ui/menu/selectable_button_manager.h"

namespace vandrel {
namespace {

struct Stack {
  /// Bottom first.
  Refs<ModalScreen> up;
  /// The frame in which a screen last came or went.
  int64_t changed = -1;
  /// How many times a screen has come up.
  int64_t comings = 0;
  int64_t asked = -1;
  bool answer = false;
};

Stack& TheStack() { return ProcessState<Stack>(); }

bool IsBelow(const Ref<SelectableButton>& button, const Object& root) {
  return button && (&button->object == &root || button->object.IsChildOf(root));
}

/// Gives the buttons of a screen that went back to what is on top now, once the panel that closed has also let go of
/// its own: a panel clears the selection as it closes. A screen that has come up in the meantime covers them.
void GiveBack(Refs<SelectableButton> buttons) {
  const Ref<SelectableButtonManager> manager = SelectableButtonManager::Instance();
  if (!manager || buttons.empty()) return;
  manager->AfterRealSeconds(0, [buttons = std::move(buttons), comings = TheStack().comings]() mutable {
    std::erase_if(buttons, [](const Ref<SelectableButton>& button) { return !button || !button->object.IsActive(); });
    if (buttons.empty()) return;
    const Ref<ModalScreen> top = ModalScreen::Top();
    if (top && TheStack().comings > comings) return top->Cover(std::move(buttons));
    SelectableButtonManager::SetupButton(buttons);
  });
}

}  // namespace

Ref<ModalScreen> ModalScreen::Top() {
  Refs<ModalScreen>& up = TheStack().up;
  std::erase(up, nullptr);
  return up.empty() ? nullptr : up.back();
}

bool ModalScreen::MayMenuOpen() {
  const Ref<ModalScreen> top = Top();
  return !top || top->menuMayCover;
}

bool ModalScreen::TakePresses() {
  Stack& stack = TheStack();
  const int64_t now = Time::FrameCount();
  // A screen that came or went since the first question of the frame has had this frame's press.
  if (stack.asked == now) return stack.answer || stack.changed == now;
  stack.asked = now;
  const Ref<ModalScreen> top = Top();
  stack.answer = top || stack.changed == now;
  if (!top || top->topSince == now || Time::Real() < top->deafUntil) return stack.answer;
  if (InputUtility::GetButtonDown("Menu")) {
    if (const auto& answer = top->onMenu ? top->onMenu : top->onBack) answer();
  } else if (InputUtility::GetButtonDown_Cancel() && top->onBack) {
    top->onBack();
  }
  return stack.answer;
}

Ref<ModalScreen> ModalScreen::Below() const {
  const Refs<ModalScreen>& up = TheStack().up;
  const auto self = std::ranges::find_if(up, [this](const Ref<ModalScreen>& screen) { return screen.Get() == this; });
  return self == up.end() || self == up.begin() ? nullptr : *std::prev(self);
}

Ref<ModalScreen> ModalScreen::Above() const {
  const Refs<ModalScreen>& up = TheStack().up;
  const auto self = std::ranges::find_if(up, [this](const Ref<ModalScreen>& screen) { return screen.Get() == this; });
  return self == up.end() || std::next(self) == up.end() ? nullptr : *std::next(self);
}

void ModalScreen::Cover(Refs<SelectableButton> buttons) {
  // Taking out what is not listed would only lose the selection of what is.
  const Ref<SelectableButtonManager> manager = SelectableButtonManager::Instance();
  if (manager && std::ranges::any_of(buttons, [&](const Ref<SelectableButton>& button) {
        return std::ranges::count(manager->SelectableButtonList, button) > 0;
      })) {
    SelectableButtonManager::RemoveButtons(buttons);
  }
  covered.insert(covered.end(), buttons.begin(), buttons.end());
}

void ModalScreen::OnEnable() {
  Stack& stack = TheStack();
  std::erase(stack.up, Ref<ModalScreen>(*this));
  if (const Ref<SelectableButtonManager> manager = SelectableButtonManager::Instance()) {
    Refs<SelectableButton> open = manager->SelectableButtonList;
    std::erase_if(open, [this](const Ref<SelectableButton>& button) { return IsBelow(button, object); });
    Cover(std::move(open));
  }
  stack.up.push_back(*this);
  ++stack.comings;
  topSince = stack.changed = Time::FrameCount();
  deafUntil = Time::Real() + std::max(0.f, offerButtonsAfter);
  if (offerButtonsAfter >= 0) Run(OfferSoon());
}

void ModalScreen::OnDisable() {
  Stack& stack = TheStack();
  const bool wasTop = IsTop();
  const Ref<ModalScreen> above = Above();
  if (const Refs<SelectableButton> own = WithdrawOwn(); !own.empty()) SelectableButtonManager::RemoveButtons(own);
  std::erase(stack.up, Ref<ModalScreen>(*this));
  const int64_t now = stack.changed = Time::FrameCount();
  if (wasTop) {
    if (const Ref<ModalScreen> top = Top()) top->topSince = now;
    GiveBack(std::exchange(covered, {}));
  } else if (above) {
    // What this one covered is now covered by the screen that covered it.
    std::erase_if(above->covered, [this](const Ref<SelectableButton>& button) { return IsBelow(button, object); });
    above->Cover(std::exchange(covered, {}));
  }
}

Routine ModalScreen::OfferSoon() {
  if (offerButtonsAfter > 0) co_await RealSeconds(offerButtonsAfter);
  Refs<SelectableButton> own = object.GetAllInChildren<SelectableButton>();
  if (IsTop()) co_return SelectableButtonManager::SetupButton(own);
  // Covered in the meantime: they wait with the rest of what this screen has open.
  if (const Ref<ModalScreen> above = Above()) above->Cover(std::move(own));
}

Refs<SelectableButton> ModalScreen::WithdrawOwn() {
  Refs<SelectableButton> own;
  if (const Ref<SelectableButtonManager> manager = SelectableButtonManager::Instance()) {
    for (const Ref<SelectableButton>& button : manager->SelectableButtonList) {
      if (IsBelow(button, object)) own.push_back(button);
    }
  }
  return own;
}

}  // namespace vandrel
