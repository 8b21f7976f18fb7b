/*
 * Moves the time scale towards the goal by unscaled time, so slowing down does not slow the easing
 * itself, and forgets the goal on arrival.
 */
#include "packages/animal/slow_motion.h"

#include "packages/animal/animal_hooks.h"

namespace vandrel {

void SlowMotion::OnFrame() {
  if (Time::Scale() == 0) goal.reset();
  if (!goal) return;
  const float scale = MoveTowards(Time::Scale(), *goal, rate * Time::UnscaledDelta());
  Time::SetScale(scale);
  if (scale != *goal) return;
  goal.reset();
  if (scale >= 1) AnimalHooks::Current().timeRestored();
}

}  // namespace vandrel
