/*
 * Steers the virtual cursor each frame by keys, stick, mouse or finger, and marks the stop beneath
 * it. Input is read first, then a cursor left without a stop is put back on one, and the mark
 * follows last, so it fits the cursor's final place. What counts as a stop is decided by a
 * raycast, the same way for hops, taps and marks.
 */
#include "framework/title/cursor_guide.h"

#include "engine/core/find.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/sound_manager.h"

namespace vandrel {
namespace {

constexpr std::pair<Key, Vec2> kHops[] = {
    {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};
/// How much more a hop minds distance to the side than distance ahead.
constexpr float kSidewaysCost = 3;

Vec2 Middle(const CursorStop& stop) { return stop.object.Get<UiRect>()->ScreenRect().Center(); }

/// The usable stop that a click at that screen point would reach.
Ref<CursorStop> StopAt(Vec2 point) {
  // Only the frontmost hit counts, so a panel lying over a control hides its stop. The hit may be
  // a child of the control, such as its label, hence the search through the parents.
  const Refs<Object> hits = Pointer::Raycast(point);
  const Ref<CursorStop> stop = hits.empty() ? nullptr : hits.front()->GetInParent<CursorStop>();
  return stop && stop->object.Get<Control>()->IsInteractable() ? stop : nullptr;
}

/// In the order they were made.
Refs<CursorStop> ReachableStops() {
  Refs<CursorStop> stops = FindAll<CursorStop>();
  // A stop is kept only if a click on its own middle would reach it, which drops covered and
  // disabled ones.
  std::erase_if(stops, [](const Ref<CursorStop>& stop) { return StopAt(Middle(*stop)) != stop; });
  return stops;
}

}  // namespace

void CursorGuide::OnLateFrame() {
  const bool paused = Time::Scale() == 0;
  if (!paused) ReadInput();
  arrow->SetEnabled(!paused && steering == Steering::Stick);
  if (paused) return;

  // A panel has opened or closed under the cursor.
  if (steering == Steering::Hops && !StopAt(cursor->ScreenPosition())) {
    if (const Refs<CursorStop> stops = ReachableStops(); !stops.empty()) MoveTo(*stops.front());
  }
  Mark(Input::LastUsed() == InputKind::Touch ? nullptr : StopAt(cursor->ScreenPosition()));
}

// When several inputs arrive in one frame the later check wins: the mouse over the stick, a touch
// over both, and a hop key over them all.
void CursorGuide::ReadInput() {
  if (InputUtility::GetButtonDown("Menu") || InputUtility::GetButtonDown_Cancel()) cancelled();
  if (!IsZero(InputUtility::ActiveDevice().LeftStick())) steering = Steering::Stick;
  if (!IsZero(Input::MouseDelta())) steering = Steering::Pointer;
  for (const Touch& touch : Input::Touches()) {
    steering = Steering::Pointer;
    cursor->SetScreenPosition(touch.position);
    if (touch.phase == TouchPhase::Began && StopAt(touch.position)) SoundManager::PlaySound(SoundNumber::Click);
  }
  for (const auto& [key, direction] : kHops) {
    if (InputUtility::GetKeyDown(key)) Hop(direction);
  }
}

void CursorGuide::Hop(Vec2 direction) {
  steering = Steering::Hops;
  const Ref<CursorStop> current = StopAt(cursor->ScreenPosition());
  // There is nothing to measure from. Steering is already set to Hops, so OnLateFrame moves the
  // cursor to the first reachable stop in this same frame.
  if (!current) return;

  Ref<CursorStop> best;
  float lowestCost = kInfinity;
  for (const Ref<CursorStop>& stop : ReachableStops()) {
    const Vec2 offset = Middle(*stop) - Middle(*current);
    const float ahead = Dot(offset, direction);
    // For a hop to the right, a stop at offset (100, 0) costs 100, and one at (50, 40) costs 50 +
    // 3 * 40 = 170, so the straight one wins although it is farther.
    const float cost = ahead + kSidewaysCost * Length(offset - direction * ahead);
    // The current stop has offset zero and so drops out here, along with those behind it. On equal
    // cost the stop made earlier stays.
    if (ahead < 1 || cost >= lowestCost) continue;
    best = stop;
    lowestCost = cost;
  }
  if (!best) return;
  MoveTo(*best);
  SoundManager::PlaySound(SoundNumber::Click);
}

void CursorGuide::MoveTo(const CursorStop& stop) { cursor->SetScreenPosition(Middle(stop)); }

void CursorGuide::Mark(Ref<CursorStop> stop) {
  if (stop == marked) return;
  if (marked) marked->mark->SetActive(false);
  marked = stop;
  if (marked) marked->mark->SetActive(true);
}

}  // namespace vandrel
