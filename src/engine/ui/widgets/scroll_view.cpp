/*
 * Turns drags, wheel notches and focus changes into one position from 1 to 0, and that into the
 * content's offset. With a bar, the bar's value is the position, so the late frame reads it back
 * and applies it again, which also picks up a changed content height.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/ui/widget_tree.h"

namespace vandrel {
namespace {

constexpr float kUnitsPerNotch = 70;
constexpr float kSmallestHandle = 0.1f;
constexpr float kRevealMargin = 8;

float HeightOf(const Object& object) { return BoxOf(object).rect.Size().y; }

}  // namespace

void ScrollView::SetPosition(float value) {
  position = Clamp01(value);
  if (bar) bar->SetValue(position);
  // With a range of 600, position 0.25 puts the content 450 units up.
  if (content) content->SetPosition({content->Position().x, (1 - position) * Range()});
}

void ScrollView::Reveal(const UiRect& item) {
  const Rect view = BoxOf(object).CanvasRect(), wanted = BoxOf(item.object).CanvasRect();
  // How far the item, with its margin, sticks out at the top and at the bottom. A view up to 400
  // and an item up to 430 give 38 above. If both stick out, the top wins.
  const float above = wanted.max.y + kRevealMargin - view.max.y, below = view.min.y - wanted.min.y + kRevealMargin;
  if (above > 0 || below > 0) ScrollBy(above > 0 ? -above : below);
}

void ScrollView::OnDrag(const PointerEvent& event) { ScrollBy(event.delta.y / RootCanvas(object)->ScaleFactor()); }

void ScrollView::OnWheel(float notches) { ScrollBy(-notches * kUnitsPerNotch); }

void ScrollView::OnLateFrame() {
  if (!content) return;
  SetPosition(Position());
  const float height = HeightOf(object);
  // A view of 300 with a range of 600 gets a third. Without a range the share is 1, and the slider
  // ignores drags.
  if (bar && height > 0) bar->handleShare = Max(height / (height + Range()), kSmallestHandle);

  // What the pointer is on is in sight already, and must not slide away from under it.
  const Ref<Control> focused = Control::Focused();
  if (std::exchange(lastFocused, focused) == focused || !focused || focused->IsHovered()) return;
  const Ref<UiRect> rect = focused->object.Get<UiRect>();
  if (rect && focused->object.IsChildOf(content->object)) Reveal(*rect);
}

float ScrollView::Range() const { return content ? Max(HeightOf(content->object) - HeightOf(object), 0) : 0; }

void ScrollView::ScrollBy(float units) {
  if (const float range = Range(); range > 0) SetPosition(Position() - units / range);
}

}  // namespace vandrel
