#include "player/camera/camera_aids.h"

#include "engine/core/application.h"
#include "engine/core/phase.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "framework/layers.h"

namespace vandrel {

void SCCameraCoverTransparent::OnWake() {
  layerMask_ = {};
  for (const std::string& name : coverLayerNameList_) layerMask_.bits |= 1u << (Layer::Named(name) & 31);
}

void SCCameraCoverTransparent::OnEnable() {
  UpdateFromEx::OnEnable();
  // After the cameras, which come after every late step.
  AtPhase(Phase::Particles).Add(*this, &SCCameraCoverTransparent::Cover);
}

void SCCameraCoverTransparent::OnDisable() {
  UpdateFromEx::OnDisable();
  AtPhase(Phase::Particles).Remove(*this);
}

void SCCameraCoverTransparent::Cover() {
  const Refs<Renderer> rendererHitsPrevs_ = std::exchange(rendererHitsList_, {});
  if (subject_) {
    const Vec3 toSubject = subject_->Position() - object.Position();
    for (const RayHit& hit : Physics::RaycastAll(object.Position(), toSubject, Length(toSubject), layerMask_)) {
      if (&hit.collider->object != subject_.Get()) Hide(hit.collider->object, rendererHitsPrevs_);
    }
  }
  for (const Ref<Renderer>& cover : rendererHitsPrevs_) {
    if (cover && std::ranges::count(rendererHitsList_, cover) == 0) cover->SetEnabled(true);
  }
}

void SCCameraCoverTransparent::Hide(Object& cover, const Refs<Renderer>& hiddenBefore) {
  Refs<Renderer> renderers;
  if (const auto own = cover.Get<Renderer>()) {
    renderers.push_back(own);
  } else {
    renderers = cover.GetAllInChildren<Renderer>();
  }
  for (const Ref<Renderer>& renderer : renderers) {
    const bool ours = std::ranges::count(hiddenBefore, renderer) > 0;
    if ((!renderer->Enabled() && !ours) || std::ranges::count(rendererHitsList_, renderer) > 0) continue;
    renderer->SetEnabled(false);
    rendererHitsList_.push_back(renderer);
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
