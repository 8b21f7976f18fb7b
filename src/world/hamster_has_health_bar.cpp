/*
 * Breaking the hamster starts the wheel's slowdown and a coroutine that waits the same StopTime,
 * then turns the hamster into a loose, grabbable body. The cables are cut at once, without that
 * wait.
 */
#include "world/hamster_has_health_bar.h"

#include "combat/health_bar_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "framework/data/constant_scriptable.h"
#include "framework/props/auto_rotate.h"
#include "framework/ui/sound_manager.h"
#include "world/power_plant.h"

namespace vandrel {

namespace {
constexpr int kSqueak = 27;
}

Ref<Animator> HamsterHasHealthBar::animator() {
  if (!_animator) _animator = object.Get<Animator>();
  return _animator;
}

void HamsterHasHealthBar::Destroy() {
  MarkBroken(HealthBarManager::kNoNumber);
  // Attached to the wheel so that it is carried round while the wheel slows.
  if (autoRotate) object.SetParent(autoRotate->object);
  if (const auto hamster = animator()) hamster->SetTrigger("Dead");
  SoundManager::PlaySound(kSqueak, 1, object.Position());
  if (autoRotate) autoRotate->DoStop(StopTime);
  Run(Fall());
  PowerPlant::Cut(Cables);
}

Routine HamsterHasHealthBar::Fall() {
  co_await Seconds(StopTime);
  // Freed from the wheel before it gets a body, so the wheel no longer moves it.
  object.SetParent(nullptr);
  object.GetOrAdd<RigidBody>();
  object.SetTag(ConstantScriptable::Tag_Grabbable);
}

}  // namespace vandrel
