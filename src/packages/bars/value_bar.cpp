/*
 * Bars and icon rows read the value afresh in each late frame, so setting it needs no further
 * call.
 */
#include "packages/bars/value_bar.h"

namespace vandrel {
namespace {

/// Bar lengths a second.
constexpr float kTrailSpeed = 0.6f;

}  // namespace

void ValueBar::OnEnable() {
  if (trail) trail->fillAmount = 0;
}

void ValueBar::OnLateFrame() {
  if (fill) fill->fillAmount = Fraction();
  // A gain lifts the trail at once, while a loss lets it shrink by 0.6 a second.
  if (trail) trail->fillAmount = Max(Fraction(), trail->fillAmount - kTrailSpeed * Time::UnscaledDelta());
}

void IconRow::OnLateFrame() {
  while (std::ssize(icons) < repeatCount) {
    Object& root = AddRect(object, fmt::format("Icon {}", icons.size())).object;
    icons.push_back({root, buildIcon(root)});
  }
  const float filled = object.Get<ValueBar>()->Fraction() * repeatCount;
  for (int i = 0; i < std::ssize(icons); ++i) {
    icons[i].root->SetActive(i < repeatCount);
    // With three icons at half value, `filled` is 1.5 and the icons show 1, 0.5 and 0.
    icons[i].fill->fillAmount = Clamp01(filled - i);
  }
}

}  // namespace vandrel
