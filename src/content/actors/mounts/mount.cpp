/*
 * Turns a quadruped's look into an animal that can be ridden. Mount builds the body and its
 * animations, adds movement and footsteps, and then the saddle, the trigger for getting on and two
 * attack volumes, which start switched off. The ram is handed to VVehicle, while the hooves are
 * found by name: a hook on the Attack animation looks them up under the animal to arm them, so
 * their name and parent must stay as they are.
 */
#include "content/actors/mounts/mount.h"

#include "content/actors/rig/gait.h"
#include "engine/audio/audio_source.h"
#include "framework/data/constant_scriptable.h"
#include "framework/layers.h"
#include "packages/animal/animal_input.h"
#include "packages/animal/animal_sounds.h"
#include "packages/animal/riding.h"
#include "player/riding/v_vehicle.h"
#include "player/v_hit_collider.h"
#include "world/crowd_presence.h"

namespace vandrel {

namespace {

constexpr float kMountingReach = 1.6f;
constexpr float kJumpUnit = 0.35f;
constexpr char kHooves[] = "Hooves";

/// Arms the forehooves while they come down.
class Striking : public StateHook {
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) const override {
    // The clip lasts 0.6, so 0.4 of it is 0.24, just after the rearing pose at 0.22.
    Arm(animator, state.normalizedTime > 0.4f);
  }
  // Also covers a strike that is cut short, which would otherwise leave the hooves armed.
  void OnStateExit(Animator& animator) const override { Arm(animator, false); }
  static void Arm(Animator& animator, bool armed) {
    animator.object.FindChild(kHooves)->Get<VHitColliderSpecial>()->IsActive = armed;
  }
};

AnimationClip Strike(const Skeleton& skeleton) {
  const Pose rest = Pose().Airborne();
  // The thighs turn back by the 38 degrees that the hips lean, which keeps the hind legs upright
  // under the rearing body.
  const Pose reared = Pose(rest)
                          .Turn("Hips", {-38, 0, 0})
                          .Turn("Thigh.*", {38, 0, 0})
                          .Turn("Neck", {18, 0, 0})
                          .Turn("Arm.*", {-30, 0, 0})
                          .Turn("Forearm.*", {85, 0, 0});
  const Pose stamped = Pose(rest).Shift({0, 0, 0.2f}).Turn("Neck", {25, 0, 0}).Turn("Arm.*", {-35, 0, 0});
  return PoseClip(skeleton, "Strike", {{0, rest}, {0.22f, reared}, {0.38f, stamped}, {0.6f, rest}});
}

AnimatorController MountMoves(const Skeleton& skeleton, const MountPlan& plan) {
  AnimatorController moves = Locomotion(skeleton);
  // The dragon breathes fire instead, so it gets no Attack state and Striking never runs for it.
  if (plan.kind == VehicleType::Dragon) return moves;
  moves.AdditiveLayer("Strikes");
  moves.State("Calm");
  moves.Action("Attack", Share(Strike(skeleton)))
      .Hook<Striking>()
      .Hook<StateSound>(AudioClip::At("Audio/Voices/" + plan.voice + "/Attack"));
  return moves;
}

VHitColliderSpecial& AddBlow(Object& animal, std::string name, VAttackType type, const QuadrupedLook& look,
                             float reach) {
  // The volume runs forward from the animal's origin: the dragon's ram is 2 * 0.58 + 0.6 = 1.76
  // wide and 1.9 + 0.6 = 2.5 long. It is at least 1.4 high, however low the animal.
  const Vec3 size{2 * look.girth.x + reach, Max(look.height, 1.4f), look.length + reach};
  auto& blow = AddAttackVolume(animal, std::move(name), {0, size.y / 2, size.z / 2}, size).Add<VHitColliderSpecial>();
  blow.vAttackType = type;
  blow.IsActive = false;
  return blow;
}

void AddSaddle(const Body& body, const QuadrupedLook& look, const MountPlan& plan) {
  Object& animal = body.owner;
  auto& mountable = animal.Add<Mountable>();
  mountable.seat = body.Bone("Chest").AddChild("Seat", kUp * look.girth.y);
  mountable.mountedEvent.Add(animal, [&animal, call = AudioClip::At("Audio/Voices/" + plan.voice + "/Call")] {
    animal.GetOrAdd<AudioSource>().PlayOneShot(call);
  });

  Object& reach = animal.AddChild("Mount trigger", kUp * look.height * 0.6f);
  reach.SetLayer(Layer::Volume);
  reach.SetTag(ConstantScriptable::Tag_MountTrigger);
  reach.Add<SphereCollider>(look.length / 2 + kMountingReach).SetTrigger(true);
  reach.Add<MountTrigger>();

  // Walkers go round it, standing or ridden.
  animal.AddChild("Crowd presence").Add<CrowdPresence>().radius = look.length / 2 + look.girth.x;

  auto& hooks = animal.Add<VVehicle>();
  hooks.vehicleType = plan.kind;
  hooks.mountable = mountable;
  hooks.vHitBoxTransform = mountable.seat->AddChild("Hit box point", kUp * 0.3f);
  hooks.vHitColliderSpecial = AddBlow(animal, "Ram", VAttackType::Horse_Tackle, look, 0.6f);
}

}  // namespace

Object& AddAttackVolume(Object& parent, std::string name, Vec3 center, Vec3 size) {
  Object& volume = parent.AddChild(std::move(name), center);
  volume.SetLayer(Layer::Volume);
  // Kinematic, so that it goes where its parent goes and physics does not push it about.
  volume.Add<RigidBody>().SetKinematic(true);
  volume.Add<BoxCollider>(size).SetTrigger(true);
  return volume;
}

Body Mount(Object& animal, const QuadrupedLook& look, const MountPlan& plan) {
  animal.SetLayer(Layer::Actors);
  const Body body = Quadruped(animal, look);
  body.Animate("Mount", [&](const Skeleton& skeleton) { return MountMoves(skeleton, plan); });
  body.animator->detailDistance = 30;

  auto& legs =
      AnimalController::AddTo(animal, {.radius = Max(look.girth.x * 1.2f, 0.4f), .reach = look.length / 2}, 400);
  legs.runSpeed = plan.runSpeed;
  legs.runningTurnRate = 260;
  legs.standingTurnRate = 420;
  // Turns metres into the controller's multiple of 0.35: a jump of 3.2 gives about 9.1.
  legs.jumpHeightMultiplier = plan.jump / kJumpUnit;
  animal.Add<AnimalInput>();
  animal.Add<Footsteps>().sounds = {AudioClip::At(look.paws ? "Audio/Steps/Paw" : "Audio/Steps/Hoof1")};

  AddSaddle(body, look, plan);
  AddBlow(animal, kHooves, VAttackType::Horse_Attack, look, 2);
  return body;
}

}  // namespace vandrel
