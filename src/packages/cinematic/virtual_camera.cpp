#include "packages/cinematic/virtual_camera.h"

#include "engine/core/phase.h"
#include "engine/core/process_state.h"
#include "engine/render/camera.h"
#include "packages/cinematic/camera_impulse.h"

namespace vandrel {
namespace {

struct VirtualCameras {
  Refs<VirtualCamera> enabled;
  Ref<VirtualCamera> inCharge;
  /// How long the next change takes, when a cut-scene has said.
  std::optional<float> nextBlend;
};

CameraView Blend(const CameraView& a, const CameraView& b, float t) {
  return {Lerp(a.position, b.position, t), Slerp(a.rotation, b.rotation, t), Lerp(a.fieldOfView, b.fieldOfView, t)};
}

}  // namespace

CameraView VirtualCamera::View(float seconds) {
  CameraView view{follow ? follow->Position() + followOffset : object.Position(), object.Rotation(), fieldOfView};
  if (keepInSight) view.position = clearance.Place(keepInSight->Position(), view.position, keepInSight, seconds);
  if (lookAt) view.rotation = LookRotation(lookAt->Position() + lookOffset - view.position);
  if (keepInSight && clearance.Lifted()) {
    // Lifted over the subject, it looks down at it; the top of the picture stays where the camera was looking.
    view.rotation = LookRotation(keepInSight->Position() - view.position, view.rotation * kForward);
  }
  return view;
}

Ref<VirtualCamera> VirtualCamera::Live() {
  const auto& cameras = ProcessState<VirtualCameras>();
  if (cameras.inCharge) return cameras.inCharge;
  Ref<VirtualCamera> best;
  for (const Ref<VirtualCamera>& camera : cameras.enabled) {
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

void VirtualCamera::TakeOver(float blendSeconds) {
  auto& cameras = ProcessState<VirtualCameras>();
  cameras.inCharge = this;
  cameras.nextBlend = blendSeconds;
}

void VirtualCamera::LetGo() {
  auto& cameras = ProcessState<VirtualCameras>();
  if (cameras.inCharge.Get() != this) return;
  cameras.inCharge = nullptr;
  cameras.nextBlend = 0;
}

void VirtualCamera::OnEnable() { ProcessState<VirtualCameras>().enabled.push_back(this); }
void VirtualCamera::OnDisable() { std::erase(ProcessState<VirtualCameras>().enabled, Ref(this)); }

void CameraBrain::OnEnable() { AtPhase(Phase::Cameras).Add(*this, &CameraBrain::Update); }

void CameraBrain::OnDisable() {
  AtPhase(Phase::Cameras).Remove(*this);
  live = nullptr;
  blendLeft = 0;
  if (!home) return;
  object.SetLocal(home->position, home->rotation, object.LocalScale());
  // The lens stays with the live camera, so that a zoom does not jump back when the brain rests.
  const Ref<VirtualCamera> next = VirtualCamera::Live();
  if (const auto camera = object.Get<Camera>()) camera->fieldOfView = next ? next->fieldOfView : home->fieldOfView;
  home.reset();
}

void CameraBrain::Update() {
  Camera& camera = *object.Get<Camera>();
  const Ref<VirtualCamera> wanted = VirtualCamera::Live();
  const std::optional<float> askedBlend = std::exchange(ProcessState<VirtualCameras>().nextBlend, std::nullopt);
  if (wanted != live) {
    blendFrom = shown;
    blendLeft = blendLength = live ? askedBlend.value_or(blendSeconds) : 0;
    live = wanted;
    if (live) live->clearance.Reset();
  }
  const Vec3 jolt = CameraImpulses::Offset();
  if (!live && !home && IsZero(jolt)) return;

  // From home each frame, or a virtual camera below the real one would be pushed along by it.
  if (!home) home = CameraView{object.LocalPosition(), object.LocalRotation(), camera.fieldOfView};
  object.SetLocal(home->position, home->rotation, object.LocalScale());
  shown =
      live ? live->View(Time::UnscaledDelta()) : CameraView{object.Position(), object.Rotation(), home->fieldOfView};
  blendLeft -= Time::UnscaledDelta();
  if (IsBlending()) shown = Blend(shown, blendFrom, SmoothStep(0, 1, blendLeft / blendLength));

  object.SetPositionAndRotation(shown.position + shown.rotation * jolt, shown.rotation);
  camera.fieldOfView = shown.fieldOfView;
  if (!live && IsZero(jolt)) home.reset();
}

}  // namespace vandrel
