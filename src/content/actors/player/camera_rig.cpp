#include "combat/raycast_draw.h"
#include "content/actors/player/player_rig.h"
#include "engine/render/camera.h"
#include "framework/layers.h"
#include "packages/cinematic/virtual_camera.h"
#include "packages/ik/head_tracking.h"
#include "player/camera/cam_target_controller.h"
#include "player/camera/camera_aids.h"
#include "player/camera/v_free_look_camera.h"
#include "player/head_controller.h"
#include "player/ray_controller.h"
#include "world/camera_brain_changer.h"
#include "world/camera_shake.h"

namespace vandrel {
namespace {

constexpr LayerMask kWalls = LayerMask::Of(Layer::Default, Layer::Ground, Layer::Ledge);
constexpr float kNear = 26;
constexpr float kFar = 75;

/// Degrees up and to the right of the middle of the screen, and metres. What is near and straight ahead comes first;
/// after that the fan aims high, since a deer wants to be on top of things.
constexpr Vec3 kFan[] = {{0, 0, kNear}, {4, 0, kNear}, {2, -4, kNear}, {2, 4, kNear}, {-4, 0, kNear},
                         {7, 0, kFar},  {13, 0, kFar}, {3, 0, kFar},   {0, 0, kFar},  {-5, 0, kFar},
                         {8, -8, kFar}, {8, 8, kFar},  {-11, 0, kFar}, {20, 0, kFar}};

void AddAim(PlayerRig& player, Object& pivot) {
  auto& aim = player.deer.owner.Add<RayController>();
  aim.TargetBackSpeed = 18;
  aim.ignoreLayer = ~(kWalls | LayerMask::Of(Layer::EnemyHitCollider, Layer::Vehicle, Layer::Ladder));
  aim.IgnoreTagList = {"Wall", "Zone", "BossDeerHitChecker"};
  aim.toTra = pivot.AddChild("Aim end", Euler(-6, 0, 0) * kForward * kFar);
  aim.raycastDrawsParent = pivot.AddChild("Ray fan");
  for (Vec3 ray : kFan) {
    auto& sensor = aim.raycastDrawsParent->AddChild("Ray", kZero, Euler(-ray.x, ray.y, 0)).Add<RaycastDraw>();
    sensor.startDistance = 0;
    sensor.distance = ray.z;
  }
  player.manager.HeadControllerScript->target_long = aim.toTra;
  player.deer.owner.Get<HeadTracking>()->Target = aim.toTra;
}

void AddTargets(PlayerRig& player, CamTargetController& targets) {
  targets.inNormalCamTargetParent = player.deer.owner.AddChild("Camera point", kUp * 2.05f);
  targets.inPuppetCamTargetParent = player.deer.owner.AddChild("Limp camera point", kUp * 1.1f);
  targets.inHumanCamTargetParent = player.human.owner.AddChild("Camera point", kUp * 2);
  targets.inRideCamTargetParent = player.rider.owner.AddChild("Camera point", kUp * 1.85f);
  targets.camTarget = targets.inNormalCamTargetParent->AddChild("Camera target");
  targets.FOV_Normal = 60;
  targets.FOV_Ragdoll = 72;
  targets.FOV_Human = 66;
  targets.FOV_Ride = 66;
}

}  // namespace

void AddCameraRig(PlayerRig& player) {
  auto& targets = player.root.Add<CamTargetController>();
  AddTargets(player, targets);

  Object& rig = player.root.AddChild("Camera rig", targets.camTarget->Position());
  Object& pivot = rig.AddChild("Pivot");
  Object& boom = pivot.AddChild("Boom", kBack * targets.distance);
  Object& seat = boom.AddChild("Seat", {0, 0.25f, -4.1f});
  Object& lens = seat.AddChild("Main Camera");
  targets.camPivot = boom;

  auto& orbit = rig.Add<VFreeLookCamera>();
  orbit.SetPivot(pivot);
  orbit.SetTarget(targets.camTarget);
  // Beyond and below the camera, so that it makes way before it touches anything.
  orbit.m_pos = seat.AddChild("Clearance mark", {0, -0.5f, -0.6f});
  orbit.m_cameraBrainLayerMask = kWalls;
  orbit.m_MoveSpeed = 12;
  orbit.m_TurnSmoothing = 20;
  orbit.m_TurnTimeScale = 36;
  orbit.m_TiltAngle = 8;

  auto& shake = seat.Add<CameraShake>();
  shake.magnitude = 0.035f;
  shake.returnSpeed = 9;
  player.manager.CameraShakeScript = shake;
  targets.VCam = seat.Add<VirtualCamera>();
  targets.VCam->keepInSight = targets.camTarget;
  targets.VCam->clearance.walls = kWalls;
  // Pressed against a wall, the deer is seen from above rather than from inside its own head.
  targets.VCam->clearance.nearest = 2;

  lens.SetTag(std::string(Camera::kMainTag));
  player.manager.VandrelCamera = lens.Add<Camera>();
  player.manager.VandrelCamera->cullingMask = ~LayerMask::Of(Layer::Minimap);
  lens.Add<CameraBrain>();
  lens.Add<CameraBrainChanger>();
  // Walls keep the camera out; what is still in the way (a tree, a lamppost, a passer-by, a passing car, an awning over
  // the deer) is hidden while it hides some of the deer's head or its body. The wall that it climbs, the car that it
  // stands on and the lamppost that it leans on stay.
  const struct {
    Object& subject;
    float radius;
  } subjects[] = {{*player.manager.HeadControllerScript->headTransform, 0.2f}, {player.hitBox, 0.35f}};
  for (const auto& [subject, radius] : subjects) {
    auto& cover = lens.Add<SCCameraCoverTransparent>();
    cover.subject_ = subject;
    cover.figure_ = player.root;
    cover.coverLayerNameList_ = {"Default", "Actors", "Vehicle", "Cover"};
    cover.radius_ = radius;
    cover.reach_ = radius + 0.35f;
  }
  AddAim(player, pivot);
}

}  // namespace vandrel
