/*
 * Shows short-lived texts from a pool of labels. `AddText` takes a floater from `Take`, restarts
 * it with a copy of its style and pins its anchor to a point in the world; `OnLateFrame` then
 * moves the label within that anchor, fades it and hides the anchor at the end of its life.
 */
#include "packages/bars/floating_numbers.h"

#include "packages/bars/screen_follower.h"

namespace vandrel {
namespace {

constexpr float kOutline = 0.1f;
// Shares of a text's life.
constexpr float kPopEnd = 0.15f;
constexpr float kFadeStart = 0.65f;
constexpr float kPopScale = 1.6f;
/// Stepping by the golden ratio spreads a burst of texts without drawing on the game's random numbers.
constexpr float kSpreadStep = 0.618f;

}  // namespace

std::string FloatingNumbers::ShortForm(float value) {
  constexpr const char* kSuffixes[] = {"", "K", "M", "B", "T"};
  size_t step = 0;
  // The limit is 999.5 because anything from there would round to 1000: 999.6 becomes "1K".
  for (; std::abs(value) >= 999.5f && step + 1 < std::size(kSuffixes); ++step) value /= 1000;
  // One decimal is kept only below ten of a unit: 1234 gives "1.2K" and 35400 gives "35K".
  const float precision = step > 0 && std::abs(value) < 10 ? 10 : 1;
  return fmt::format("{}{}", std::round(value * precision) / precision, kSuffixes[step]);
}

void FloatingNumbers::AddText(std::string text, const Object& target, const std::string& style) {
  // An unknown style throws here, before a floater is taken or changed.
  const Style& look = styles.at(style);
  Floater& floater = Take();
  // Only the label survives from the last use. The first text gets side 0, the middle, and the
  // second about -0.76.
  floater = {floater.label, look, 0, Repeat(0.5f + added++ * kSpreadStep, 1) * 2 - 1};
  Text& label = *floater.label;
  label.text = std::move(text);
  label.fontSize = look.fontSize;
  label.outlineColor = look.outlineColor;
  label.object.Parent()->SetActive(true);
  label.object.Parent()->Get<ScreenFollower>()->point = target.Position() + look.offset;
}

FloatingNumbers::Floater& FloatingNumbers::Take() {
  // Ages are compared as shares of a life, since styles may last for different times.
  const auto oldest = std::ranges::max_element(floaters, {}, [](const Floater& f) { return f.age / f.style.seconds; });
  if (oldest != floaters.end() && (oldest->age >= oldest->style.seconds || std::ssize(floaters) >= limit)) {
    return *oldest;
  }
  Object& anchor = AddRect(object, "Number", Place::Sized(1, 1)).object;
  anchor.Add<ScreenFollower>();
  Text& label = AddRect(anchor, "Label", Place::Sized(kFit, kFit)).object.Add<Text>();
  label.outlineWidth = kOutline;
  // Growing the vector may move its floaters, so the reference holds only until the next `Take`.
  return floaters.emplace_back(Floater{label});
}

void FloatingNumbers::OnLateFrame() {
  for (Floater& floater : floaters) {
    const Style& style = floater.style;
    floater.age = Min(floater.age + Time::Delta(), style.seconds);
    // Fast at first, then slowing: at half its life a text has gone 0.75 of the way.
    const float life = floater.age / style.seconds, travelled = 1 - (1 - life) * (1 - life);
    Object& label = floater.label->object;
    label.Parent()->SetActive(life < 1);
    label.SetLocal(Vec3(floater.side * style.scatter, style.rise, 0) * travelled, {},
                   Vec3(Lerp(kPopScale, 1, life / kPopEnd)));
    // Opaque up to 0.65 of its life, then fading to nothing at 1; at 0.825 it is half gone.
    floater.label->color = style.color.WithAlpha(InverseLerp(1, kFadeStart, life));
  }
}

}  // namespace vandrel
