/*
 * Assembles the player under one root object. The manager comes first, then the three bodies and
 * the hit box are gathered in a PlayerRig, and a row of functions fills that in, handing the
 * manager the parts it has to reach. Their order matters, since some look up components that must
 * be there by then. The finished tree is moved to its place in the scene last.
 */
#include "content/actors/player/player.h"
#include "world/zones/switch.h"

#include "combat/civilians/v_civil_checker.h"
#include "content/actors/animals/deer.h"
#include "content/actors/player/player_rig.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/data/constant_scriptable.h"
#include "framework/layers.h"
#include "player/body/body_parts.h"
#include "player/body/v_blow_off.h"
#include "player/body/v_position.h"
#include "player/camera/v_photo.h"
#include "player/v_checkers.h"
#include "player/v_hitbox.h"
#include "player/v_input_manager.h"
#include "player/v_status.h"
#include "player/v_treasure_checker.h"
#include "world/crowd_presence.h"

namespace vandrel {
namespace {

/// Police closer than this keep the music loud.
constexpr float kPoliceRange = 30;
// Measured from the hit box. The sense itself starts 1 behind that, so its distance is 4 - (-1) =
// 5 and still ends 4 ahead.
constexpr float kGreetingRange = 4;

// The body is kinematic because it is carried along with the player and must not be pushed about
// by forces.
void AddHitBox(PlayerRig& player) {
  Object& box = player.hitBox;
  box.SetLayer(Layer::DeerHitCollider);
  box.SetTag(ConstantScriptable::Tag_VHitBox);
  box.Add<RigidBody>().SetKinematic(true);
  box.Add<SphereCollider>(0.65f);
  box.Add<VZoneChecker>();
  box.Add<SwitchKey>(SwitchKeyType::Deer);
  player.manager.VTreasureChecker = box.Add<VTreasureChecker>();

  auto& hitBox = box.Add<VHitbox>();
  // One anchor for each way of walking: the deer's chest, and a point 0.1 above the upright body's
  // hips.
  hitBox.HitboxPoint_Normal = player.deer.Bone("Chest").AddChild("Hit box point");
  hitBox.HitboxPoint_Human = player.human.Bone("Hips").AddChild("Hit box point", kUp * 0.1f);
  hitBox.voices = {AudioClip::At("Audio/Voices/Deer/Hurt1"), AudioClip::At("Audio/Voices/Deer/Hurt2")};
  hitBox.blowOff = box.Add<VBlowOff>();
  player.manager.VHitboxScript = hitBox;
}

// Has an object of its own, because its layer and its very wide sphere must not become those of
// the deer's body. As a trigger, the sphere notices what enters it without blocking it.
void AddPoliceSense(PlayerRig& player) {
  Object& sense = player.deer.owner.AddChild("Police sense");
  sense.SetLayer(Layer::Volume);
  sense.Add<RigidBody>().SetKinematic(true);
  sense.Add<SphereCollider>(kPoliceRange).SetTrigger(true);
  player.manager.VEnemyChecker = sense.Add<VEnemyChecker>();
}

/// Walkers keep out of the player's way, whatever form it takes.
void AddCrowdPresence(PlayerRig& player) { player.hitBox.AddChild("Crowd presence").Add<CrowdPresence>(); }

/// It rides on the hit box, which goes wherever the player does in any form.
void AddCivilianSense(PlayerRig& player) {
  auto& sense = player.hitBox.Add<VCivilChecker>();
  // The mask names what to ignore, so it is the complement: everything but the greeting layer.
  sense.ignoreLayer = ~LayerMask::Of(Layer::Greeting);
  sense.startDistance = -1;
  sense.distance = kGreetingRange - sense.startDistance;
}

void Player(Object& root) {
  auto& manager = root.Add<VandrelManager>();
  manager.SetWakeOrder(1);
  // Holds references to the root, the manager and the hit box, so it is only good for the length
  // of this build. The braces are evaluated from left to right, which fixes the order of the
  // children under the root.
  PlayerRig player{root,
                   manager,
                   Quadruped(root.AddChild("Deer"), DeerLook(Antlers::Separate)),
                   Biped(root.AddChild("Human"), UprightDeerLook(Antlers::Separate)),
                   Biped(root.AddChild("Rider"), UprightDeerLook(Antlers::Separate)),
                   root.AddChild("Hit box")};
  manager.Animator_Normal = player.deer.animator;
  manager.Animator_Human = player.human.animator;
  root.Add<VStatus>();
  root.Add<VPhoto>().SelfieObj = root.AddChild("Selfie");
  root.Add<VPosition>().RiderPosiTra = player.deer.owner;
  root.Add<VInputManager>();

  // This has to run before the functions that follow, as the civilian sense and the crowd presence
  // are attached to the hit box it sets up.
  AddHitBox(player);
  AddPoliceSense(player);
  AddCivilianSense(player);
  AddCrowdPresence(player);
  AddDeerBody(player);
  AddDeerAttacks(player);
  AddHumanForm(player);
  AddRider(player);
  AddSkins(player);
  AddCameraRig(player);
  AddDashEffects(player);
  AddEquipment(player);
  // The equipment holder rides on the hit box.
  root.Add<DebugObject>().Weapons = player.hitBox;
  root.Add<VModeChange>();
}

}  // namespace

VandrelManager& AddPlayer(Scene& scene, Vec3 position, float yaw) {
  Object& root = scene.Create("Vandrel");
  Player(root);
  // The children were attached relative to the root, so placing it now carries them all along.
  root.SetPositionAndRotation(position, Euler(0, yaw, 0));
  return *root.Get<VandrelManager>();
}

}  // namespace vandrel
