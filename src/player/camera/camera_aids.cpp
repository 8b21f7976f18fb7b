#include "player/camera/camera_aids.h"

#include "engine/core/application.h"
#include "engine/core/phase.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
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

namespace {

/// What a hit on `collider` is a hit on: a car, a walker or a swinging sign draws from other objects than those of its
/// colliders, but all of it sits below the body that moves them.
Object& Thing(const Collider& collider) {
  const Ref<RigidBody> body = collider.Body();
  return body ? body->object : collider.object;
}

}  // namespace

void SCCameraCoverTransparent::Cover() {
  const Refs<Renderer> rendererHitsPrevs_ = std::exchange(rendererHitsList_, {});
  if (subject_) {
    const Vec3 eye = object.Position();
    const Vec3 toSubject = subject_->Position() - eye;
    const Object& figure = figure_ ? *figure_ : *subject_;
    const std::vector<RayHit> hits =
        radius_ > 0 ? Physics::SphereCastAll(eye, radius_, toSubject, Length(toSubject), layerMask_)
                    : Physics::RaycastAll(eye, toSubject, Length(toSubject), layerMask_);
    // Looked for only once something is in the way, which in most frames nothing is.
    std::optional<Refs<Object>> leantOn;
    for (const RayHit& hit : hits) {
      Object& cover = Thing(*hit.collider);
      // Its own figure, and what carries the subject, as a car carries its driver.
      if (cover.IsChildOf(figure) || subject_->IsChildOf(cover)) continue;
      if (!leantOn) {
        leantOn.emplace();
        if (reach_ > 0) {
          for (const Ref<Collider>& touched : Physics::OverlapSphere(subject_->Position(), reach_, layerMask_)) {
            leantOn->push_back(Thing(*touched));
          }
        }
      }
      if (std::ranges::count(*leantOn, Ref(cover)) == 0) Hide(cover, rendererHitsPrevs_);
    }
  }
  for (const Ref<Renderer>& cover : rendererHitsPrevs_) {
    if (cover && std::ranges::count(rendererHitsList_, cover) == 0) cover->SetEnabled(true);
  }
}

void SCCameraCoverTransparent::Hide(Object& cover, const Refs<Renderer>& hiddenBefore) {
  for (const Ref<Renderer>& renderer : cover.GetAllInChildren<Renderer>()) {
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
