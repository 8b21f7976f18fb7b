#include "player/camera/camera_aids.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"

namespace vandrel {

void SCCameraCoverTransparent::UpdateMe() {
  const Refs<Renderer> rendererHitsPrevs_ = std::exchange(rendererHitsList_, {});
  const Vec3 toSubject = subject_->Position() - object.Position();
  for (const RayHit& hit : Physics::RaycastAll(object.Position(), toSubject, Length(toSubject), layerMask_)) {
    const auto cover = hit.collider->object.Get<Renderer>();
    if (!cover || &cover->object == subject_.Get()) continue;
    cover->SetEnabled(false);
    rendererHitsList_.push_back(cover);
  }
  for (const Ref<Renderer>& cover : rendererHitsPrevs_) {
    if (cover && std::ranges::count(rendererHitsList_, cover) == 0) cover->SetEnabled(true);
  }
}

void TPVCamera::OnStart() {
  if (Target) return;
  LogError("ターゲットが設定されていない");
  Application::Current().RequestQuit();
}

void TPVCamera::OnPhysicsStep() {
  if (!Target) return;
  constexpr float kSteepest = 0.9f;
  const Vec3 pivot = Target->Position() + kUp * HeightM;
  const Vec2 turn = Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y")) * Time::Delta() * RotationSensitivity;
  object.RotateAround(pivot, kUp, turn.x);
  const float rise = object.Forward().y;
  if (turn.y < 0 ? rise <= kSteepest : rise >= -kSteepest) object.RotateAround(pivot, object.Right(), turn.y);
  object.SetPosition(pivot - object.Forward() * DistanceToPlayerM);
  object.LookAt(pivot);
  object.Translate(kRight * SlideDistanceM);
}

}  // namespace vandrel
