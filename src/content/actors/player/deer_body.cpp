/*
 * Gives the deer its walking body, its limp body and its stretching neck, in that order, and
 * records the parts in the player's manager for others to use. Walking puts the controller, steps,
 * head tracking, animation and shadow on the deer's root. The ragdoll adds the puppet and makes
 * the deer get up after lying. The neck puts a kinematic mount between neck and head and ties it
 * to the puppet's neck by a joint, so that the head can part from the body.
 */
#include "content/actors/player/player_rig.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "framework/layers.h"
#include "framework/props/scene_props.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/watcher.h"
#include "packages/animal/animal_controller.h"
#include "packages/animal/animal_input.h"
#include "packages/animal/animal_sounds.h"
#include "packages/ik/head_tracking.h"
#include "packages/puppet/puppet.h"
#include "player/body/body_parts.h"
#include "player/body/gravity_controller.h"
#include "player/head_controller.h"
#include "world/followers.h"

namespace vandrel {
namespace {

/// The way the antlers point, in the head's space; they go into the wall first.
constexpr Vec3 kAntlerward{0, 0.8f, 0.6f};

/// Cracks around the antlers. The marker's right axis points into the wall.
Mesh Cracks(float depth) {
  Model model;
  for (int i = 0; i < 7; ++i) {
    // The remainder scatters the lengths without randomness: for i from 0 to 6 it gives 0, 3, 2,
    // 1, 0, 3, 2, hence 0.55, 1.3, 1.05, 0.8, 0.55, 1.3 and 1.05 m. Steps of 51 degrees then
    // spread the seven cracks almost evenly, with 54 degrees left for the last gap.
    const float length = 0.55f + 0.25f * (i * 3 % 4);
    model.Polygon({{depth, 0, -0.09f}, {depth, length * 0.5f, 0.06f}, {depth, length, 0}}, kLeft, Palette::Charcoal)
        .Turn(Euler(i * 51.f, 0, 0), kZero);
  }
  return model.Build();
}

void AddWalking(PlayerRig& player) {
  Object& deer = player.deer.owner;
  deer.SetLayer(Layer::Player);
  deer.SetTag("Player");
  auto& animal = AnimalController::AddTo(deer);
  // The animal leaves gravity to GravityController, which starts with the animal's own strength,
  // pointing down.
  animal.gravityFromOutside = true;
  deer.Add<GravityController>().localGravity = kDown * animal.gravity;
  deer.Add<AnimalInput>();
  deer.Add<Footsteps>().sounds = {AudioClip::At("Audio/Steps/Hoof1"), AudioClip::At("Audio/Steps/Hoof2")};
  deer.Add<HeadTracking>().bones = {{player.deer.Bone("Neck"), 0.4f}, {player.deer.Bone("Head"), 0.6f}};
  player.deer.Animate("Player", [](const Skeleton& skeleton) { return DeerMoves(skeleton, true); });

  Object& pauseGuard = deer.AddChild("Pause collider", kUp);
  pauseGuard.SetLayer(Layer::Player);
  player.manager.inPauseCollider = pauseGuard.Add<SphereCollider>(0.5f);

  auto& shadow = deer.AddChild("Shadow", kUp * 0.3f, LookRotation(kDown, kForward)).Add<Projector>();
  shadow.radius = 0.6f;
  shadow.color = kBlack.WithAlpha(0.25f);
  // The holder keeps the shadow at its offset from the deer and pointing straight down, however the deer tumbles.
  auto& holder = shadow.object.Add<ProjectorsDirection>();
  // The mask is inverted, so the four layers named here are the ones that the shadow does not
  // ignore.
  holder.ignoreLayers = ~LayerMask::Of(Layer::Default, Layer::Ground, Layer::Ledge, Layer::Vehicle);
  shadow.ignoreLayers = holder.ignoreLayers;
  player.manager.ProjectorScript = shadow;
}

void AddRagdoll(PlayerRig& player) {
  Puppet& puppet = player.deer.AddPuppet(Layer::PlayerRagdoll);
  // The puppet takes as long to get up as the "Get up" clip in deer_moves.cpp lasts, since both
  // use kGetUpSeconds.
  puppet.getUpSeconds = kGetUpSeconds;
  // Up from lying, the deer rises from a crouch.
  Animator& animator = *player.deer.animator;
  player.manager.CurrentSTATE.mChanged.Add(animator, [&animator, lying = false](VSTATE state) mutable {
    // The exchange stands on the left of the && so that it runs on each change and keeps the flag
    // current. Ragdoll to Normal sets the trigger, but Ragdoll to Human to Normal does not,
    // because the step to Human has already cleared the flag.
    if (std::exchange(lying, state == VSTATE::Ragdoll || state == VSTATE::Dead) && state == VSTATE::Normal) {
      animator.SetTrigger("GetUp");
    }
  });
  puppet.object.Add<PuppetPostionSetter>();
  player.manager.VandrelPuppet = puppet;
  player.manager.VandrelPuppetPelvisRigidbody = puppet.Pelvis();
  player.manager.VandrelPuppetNeckRigidbody = puppet.BodyOf(player.deer.Bone("Neck"));

  auto& wriggle = puppet.Pelvis().object.Add<VAddForce>();
  wriggle.force = 650;
  wriggle.enabledTorque = false;
}

/// Puts a mount between the neck and the head bone, turned so that its right axis is the way the antlers point.
Object& AddHeadMount(const Body& deer) {
  Object& bone = deer.Bone("Head");
  // The rotation looks along kLeft with Cross(kLeft, kAntlerward) = (0, 0.6, -0.8) as its up axis.
  // Its right axis is up times forward, which gives back (0, 0.8, 0.6), the way of the antlers.
  Object& mount =
      deer.Bone("Neck").AddChild("Head mount", bone.LocalPosition(), LookRotation(kLeft, Cross(kLeft, kAntlerward)));
  // From here on the head bone follows the mount, so whatever moves or detaches the mount takes
  // the head with it.
  bone.SetParent(mount);
  mount.Add<RigidBody>().SetKinematic(true);
  mount.Add<VHead>();
  return mount;
}

void AddNeck(PlayerRig& player) {
  constexpr float kAntlerReach = 0.38f;
  auto& head = player.deer.owner.Add<HeadController>();
  player.manager.HeadControllerScript = head;
  head.headTransform = AddHeadMount(player.deer);
  head.neckTransform = player.deer.Bone("Neck");
  head.pelvisTransform = player.deer.Bone("Hips");
  head.backAnimBuffer = {-55, 0, 0};
  head.frontAnimBuffer = {10, 0, 0};
  head.headStuckRotationBuffer = {0, 90, 0};
  head.headStuckPosiBuffer = kAntlerReach;
  head.stuckPosiObj_original = Template("Stick marker", [](Object& marker) {
    Object& cracks = marker.AddChild("Cracks");
    // The cracks lie at 0.38 - 0.03 = 0.35 m along the marker's right axis, 3 cm short of the
    // reach stored in headStuckPosiBuffer, and stay hidden until something activates them.
    cracks.Add<MeshRenderer>(Shared<Mesh>("Player/Cracks", [] { return Cracks(kAntlerReach - 0.03f); })).castShadows =
        false;
    cracks.SetActive(false);
  });

  auto& spring = player.manager.VandrelPuppetNeckRigidbody->object.Add<SpringJoint>();
  spring.anchor = head.headTransform->LocalPosition();
  spring.connectedAnchor = kZero;
  // Without strength the joint does not pull; it only damps the motion between the puppet's neck
  // and the head mount. HeadController receives the joint and can change that.
  spring.strength = 0;
  spring.damper = 420;
  spring.SetConnectedBody(head.headTransform->Get<RigidBody>());
  head.spring = spring;

  // The mount starts under the neck bone, so having no parent means that the head has left the
  // body.
  const auto isStretched = [mount = head.headTransform] { return !mount->Parent(); };
  player.deer.owner.Add<Watcher>().Watch(isStretched, [wasStretched = false](bool stretched) mutable {
    // Repeated reports of the same state are dropped. The flag starts as false, so a first report
    // of an unstretched neck makes no sound.
    if (std::exchange(wasStretched, stretched) == stretched) return;
    SoundManager::PlaySound_OneShot(
        AudioClip::At(stretched ? "Audio/Actions/NeckStretch" : "Audio/Actions/NeckRelease"));
  });
}

}  // namespace

// AddRagdoll has to come before AddNeck, which hangs its joint on VandrelPuppetNeckRigidbody.
// AddWalking comes first, as it sets up the animation on the deer.
void AddDeerBody(PlayerRig& player) {
  AddWalking(player);
  AddRagdoll(player);
  AddNeck(player);
}

}  // namespace vandrel
