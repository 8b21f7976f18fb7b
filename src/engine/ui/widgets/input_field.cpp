/*
 * Edits a string at its end while the field has the focus. Each frame takes Backspace, then the
 * typed text, then the length limit, and raises `changed` only if the result differs. Gaining the
 * focus arms `replacing`, which the first edit uses up; losing it raises `editEnded`.
 */
#include "engine/ui/widgets/input_field.h"

#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/ui/text/typesetter.h"

namespace vandrel {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretGap = 3;

// In UTF-8 every byte of a character after its first has the form 10xxxxxx.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

void DropLastCharacter(std::string& text) {
  while (!text.empty()) {
    const char last = text.back();
    text.pop_back();
    if (StartsCharacter(last)) return;
  }
}

bool Pressed(Key key) { return Input::KeyState(key).WasPressed(); }

}  // namespace

void InputField::SetValue(std::string text) {
  value = std::move(text);
  if (label) label->text = value;
}

void InputField::OnFrame() {
  if (!HasFocus() || !IsInteractable()) return;
  const bool erases = Pressed(Key::Backspace);
  if (erases || !Input::Text().empty()) {
    // The first edit starts from nothing, so a Backspace then clears the whole old value.
    std::string edited = std::exchange(replacing, false) ? "" : value;
    if (erases) DropLastCharacter(edited);
    edited += Input::Text();
    while (lengthLimit > 0 && std::ranges::count_if(edited, StartsCharacter) > lengthLimit) DropLastCharacter(edited);
    if (edited != value) {
      SetValue(edited);
      changed(edited);
    }
  }
  // The key that gave it the focus does not also end the edit.
  const bool ends = Pressed(Key::Return) || Pressed(Key::KeypadEnter) || Pressed(Key::Escape);
  if (ends && Time::FrameCount() != focusFrame) ClearFocus();
}

void InputField::OnFocusChanged(bool focused) {
  Host::Current().SetTextEntry(focused);
  replacing = focused;
  focusFrame = Time::FrameCount();
  if (!focused) editEnded(value);
}

void InputField::UpdateLook() {
  if (!caret || !label) return;
  caret->object.SetActive(HasFocus() && Repeat(Time::Real(), kBlinkSeconds) < kBlinkSeconds / 2);
  if (!HasFocus()) return;
  caret->anchorMin.x = caret->anchorMax.x = label->alignment.x;
  // The text's right end lies this far from the anchor: for a width of 80, alignment 0 gives 83,
  // 0.5 gives 43 and 1 gives 3.
  caret->SetPosition({label->Block().size.x * (1 - label->alignment.x) + kCaretGap, 0});
}

}  // namespace vandrel
