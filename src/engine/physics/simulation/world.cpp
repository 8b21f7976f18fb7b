/*
 * Collects what the game changed in queues, takes the changes up in batches, and advances the
 * physics in a fixed order around each step. The constructor ties this to the frame's phases:
 * poses are shown with fraction 1 before the steps, and with the fraction reached after them.
 */
#include "engine/physics/simulation/world.h"

#include "engine/core/phase.h"

namespace vandrel::physics {
namespace {

constexpr float kRestingGap = 0.05f;

/// Empties a queue, to which `work` may add.
template <class T>
void Drain(Refs<T>& queue, auto work) {
  // The size is reread on each pass, so what `work` appends is handled before the clear could drop
  // it.
  for (size_t i = 0; i < queue.size(); ++i) {
    if (T* waiting = queue[i].Get()) std::invoke(work, waiting->Proxy());
  }
  queue.clear();
}

int DepthOf(const Object& object) { return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0; }

}  // namespace

World::World() {
  blocking.fill(LayerMask::All());
  sensing.fill(LayerMask::All());
  ground.Park({});
  AtPhase(Phase::Pointer).Add([this] { mouse.Update(); });
  AtPhase(Phase::BeforeSteps).Add([this] { Show(1); });
  AtPhase(Phase::Simulate).Add([this] { Step(); });
  AtPhase(Phase::AfterSteps).Add([this] { Show(Time::StepFraction()); });
}

void World::Sync() {
  Drain(movedBodies, &BodyProxy::TakeUpTransform);
  Drain(changedColliders, &ColliderProxy::Refresh);
  Drain(unbuiltBodies, &BodyProxy::Build);
  solids.Balance();
  triggers.Balance();
}

void World::AddMoving(BodyProxy& body) {
  movingBodies.push_back(&body);
  movingInOrder = false;
}

void World::Step() {
  Sync();
  WakeUnsupported();
  movers = 0;
  // `movers` must be zero by now, since every driven collider is handed it.
  std::erase_if(drivenColliders, [&](const Ref<Collider>& one) { return !one || !one->Proxy().DriveFixture(movers); });
  for (BodyProxy* body : movingBodies) body->BeginStep();
  for (JointProxy* joint : joints) joint->Apply();

  dynamics.Step();

  for (BodyProxy* body : movingBodies) body->EndStep();
  Show(1);
  Sync();
  contacts.Report(*this);
}

void World::WakeUnsupported() {
  for (const Bounds& bounds : vacated) {
    // Something at rest may hover slightly: with a vacated top at y = 1, a sleeper at 1.03 is
    // still found.
    const Bounds around{bounds.min - kRestingGap, bounds.max + kRestingGap};
    solids.ForEachIn(around, LayerMask::All(), [](const ColliderProxy& near) {
      if (near.body && !near.body->actor.isActive()) near.body->Wake();
    });
  }
  vacated.clear();
}

void World::Show(float fraction) {
  Drain(movedBodies, &BodyProxy::TakeUpTransform);
  // Sorts only after an addition or a hierarchy change; removal keeps the order.
  if (!std::exchange(movingInOrder, true)) {
    for (BodyProxy* body : movingBodies) body->depth = DepthOf(body->owner.object);
    std::ranges::stable_sort(movingBodies, {}, &BodyProxy::depth);
  }
  for (BodyProxy* body : movingBodies) body->Show(fraction);
}

}  // namespace vandrel::physics
