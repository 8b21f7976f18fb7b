/*
 * Places widgets over points in the world. The first follower built registers one handler for the
 * process, which then moves every enabled follower in each frame.
 */
#include "packages/bars/screen_follower.h"

#include "engine/core/find.h"
#include "engine/core/phase.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace vandrel {
namespace {

struct Followers {
  Followers() {
    AtPhase(Phase::Particles).Add([] {
      for (const Ref<ScreenFollower>& follower : FindAll<ScreenFollower>()) {
        if (follower->Enabled()) Guarded(follower.Get(), [&] { follower->Follow(); });
      }
    });
  }
};

}  // namespace

ScreenFollower::ScreenFollower() { ProcessState<Followers>(); }

void ScreenFollower::Follow() {
  // Copying the position into `point` leaves the last known place to go by once the target is
  // gone.
  if (target) point = target->Position();
  const Ref<Camera> camera = Camera::Main();
  const Vec3 onScreen = camera ? camera->WorldToScreenPoint(point + offset) : kZero;
  const bool inFront = camera && onScreen.z > camera->nearClip;
  // Hidden by alpha, not by deactivating the object.
  object.GetOrAdd<CanvasGroup>().alpha = inFront ? 1 : 0;
  if (inFront) object.Get<UiRect>()->SetScreenPosition(Vec2(onScreen));
}

}  // namespace vandrel
