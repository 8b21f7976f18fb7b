/*
 * Gives a player's human body its physics, abilities, triggers and held swords. AddHumanForm runs
 * the steps, and their order matters: grabbing uses the animator that AddEngine sets up and the
 * Fighter that AddBlows adds. Sensors are child objects with bodies of their own, each carrying
 * one trigger and the component that handles it. The blow triggers bear the same HumanBlow values
 * that the action clips send in their hit events, and picking up a sword sets the "Holding" flag
 * that the carrying layer follows.
 */
#include "content/actors/player/human_moves.h"
#include "content/actors/player/player_rig.h"
#include "content/items/swords.h"
#include "engine/physics/joint.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "packages/ik/full_body_ik.h"
#include "player/human/climbing/climb_ik.h"
#include "player/human/climbing/climb_ladder_ability.h"
#include "player/human/climbing/climbing_ability.h"
#include "player/human/climbing/drop_to_climb_ability.h"
#include "player/human/movement_abilities.h"
#include "player/human/step_up.h"
#include "player/human/v_grab_checker.h"
#include "player/human/v_human.h"
#include "player/v_hit_collider.h"

namespace vandrel {
namespace {

// Ledges and ladders count as ground too, for standing, for placing the feet and for the kerb
// feeler alike.
constexpr LayerMask kFooting = LayerMask::Of(Layer::Default, Layer::Ledge, Layer::Ladder, Layer::Ground);
constexpr LayerMask kLedges = LayerMask::Of(Layer::Ledge);

void AddEngine(const Body& body) {
  // A little slimmer than a climber's distance from a ledge.
  constexpr float kRadius = 0.28f, kHeight = 1.8f;
  Object& human = body.owner;
  human.SetLayer(Layer::Player);
  human.SetTag("Player");
  human.Add<RigidBody>().SetMass(80);
  // Raised by half its height, 0.9 m, so that its bottom is at the object's origin, where the feet
  // are. Without friction it slides along walls and does not stick to them.
  human.Add<CapsuleCollider>(kRadius, kHeight, kUp * kHeight / 2).SetSurface({.friction = 0});
  human.Add<tpPlayerInput>();
  human.Add<AnimatorManager>();
  human.Add<Kestova>().m_GroundMask = kFooting;
  body.Animate("Human form", HumanMoves);
  body.EnableIK();

  auto& ik = human.Add<ClimbIK>();
  ik.m_FeetLayers = kFooting;
  ik.m_HandIKSmooth = 0.3f;
  ik.m_HandHorOffset = 0.02f;
  ik.m_HandVertOffset = 0.04f;
  // The same constant places the hands in the climbing clips, so a change there reaches both.
  ik.m_HandDistanceFromFeet = kGripHeight;
  ik.m_RightFootWallOfsset = ik.m_LeftFootWallOfsset = 0.12f;
  ik.m_BodyAdjusmentOnHang = 0.1f;
}

/// Those that need something to climb come first, so that they have the first claim on a press.
void AddAbilities(Object& human) {
  auto& ledge = human.Add<ClimbingAbility>();
  auto& ladder = human.Add<ClimbLadderAbility>();
  auto& lowerClimb = human.Add<LowerClimbAbility>();
  auto& stepUp = human.Add<StepUpAbility>();
  auto& drop = human.Add<DropToClimbAbility>();
  auto& roll = human.Add<RollAbility>();
  auto& jump = human.Add<JumpAbility>();
  auto& fall = human.Add<FallAbility>();
  auto& walk = human.Add<class Locomotion>();  // Not the gait kit's function.

  // The lists refer to abilities further down, so they can be filled only after all have been
  // added.
  ledge.IgnoreAbilities = {jump, fall};
  ladder.IgnoreAbilities = lowerClimb.IgnoreAbilities = {walk, jump, fall};
  stepUp.IgnoreAbilities = drop.IgnoreAbilities = roll.IgnoreAbilities = {walk};
  jump.IgnoreAbilities = {walk, roll};

  // One mask for the four ledge abilities. Ladders have their own layer and mask, so these do not
  // take a ladder for a ledge.
  ledge.m_ClimbableMask = lowerClimb.m_ClimbableMask = stepUp.m_ClimbableMask = drop.m_DroppableLayer = kLedges;
  ladder.m_LadderMask = LayerMask::Of(Layer::Ladder);
  ladder.m_MaxDistanceToCast = 1.3f;
  // Pressed against a wall, the head meets the underside of the ledge above with the feet 1.93 m below its top: the
  // hands reach a little higher than that.
  ledge.m_VerticalLinecastStartPoint = 2.1f;
  stepUp.m_VerticalDeltaFromLedge = 0.3f;
  roll.speedOnRolling = 10;
  jump.jumpPower = 7;
  walk.m_StationaryTurnSpeed = 420;
  walk.m_MovingTurnSpeed = 520;
}

/// A child with a trigger of its own.
template <class Shape, class... Size>
Object& AddSensor(Object& human, std::string name, Vec3 place, Size... size) {
  // `place` is relative to the human. The sizes go straight to the shape, so their number and
  // order depend on it: a box takes one Vec3, a capsule a radius and a height.
  Object& sensor = human.AddChild(std::move(name), place);
  sensor.SetLayer(Layer::Volume);
  GiveOwnBody(sensor);
  sensor.Add<Shape>(size...).SetTrigger(true);
  return sensor;
}

void AddKerbFeelers(Object& human) {
  // The toes' box is centred at 0.13 m and the wall's at 0.96 m, so a low kerb can touch the first
  // without the second, while a wall touches both.
  auto& toes = AddSensor<BoxCollider>(human, "Kerb feeler", {0, 0.13f, 0.3f}, Vec3(0.3f, 0.1f, 0.5f)).Add<StepUp>();
  toes.up = 0.08f;
  toes.duration = 0.05f;
  toes.layerMask = kFooting;
  toes.stepUpChild =
      AddSensor<BoxCollider>(human, "Wall feeler", {0, 0.96f, 0.45f}, Vec3(0.5f, 1.4f, 0.8f)).Add<StepUpChild>();
}

void AddBlows(Object& human) {
  // `hitType` must equal the one the blow's clip sends. The reach forward is `ahead` plus
  // `radius`: 1.9 m for the rush and 2.6 m for the katana.
  const auto addBlow = [&](const char* name, HitType hitType, VAttackType attack, float ahead, float radius) {
    auto& blow = AddSensor<CapsuleCollider>(human, name, {0, 1.1f, ahead}, radius, 2.2f).Add<VHitCollider>();
    blow.hitType = hitType;
    blow.vAttackType = attack;
  };
  addBlow("Punch rush", HumanBlow::Rush, VAttackType::PunchRuch, 1, 0.9f);
  addBlow("Punch finish", HumanBlow::Finish, VAttackType::PunchFinish, 1.1f, 1.1f);
  addBlow("Katana cut", HumanBlow::Katana, VAttackType::Katana, 1.1f, 1.5f);
  // Nearly centred on the body, reaching 2.7 m ahead and 2.1 m behind, since the blade goes all
  // the way round.
  addBlow("Lightsaber cut", HumanBlow::Lightsaber, VAttackType::LightSaber, 0.3f, 2.4f);
  human.Add<Fighter>();
}

Object& AddHeldSword(Object& hand, GrabType type, Color glow) {
  Object& sword = hand.AddChild("Held sword", kDown * 0.06f);
  sword.Add<MeshRenderer>(SwordMesh(type));
  auto& trail = sword.AddChild("Trail", kForward * kSwordLength * 0.8f).Add<TrailRenderer>();
  trail.SetMaterial(StampMaterial(Stamp::Streak, Blend::Additive));
  trail.time = 0.12f;
  trail.spacing = 0.08f;
  trail.startWidth = 0.25f;
  // Fades to the same colour at zero alpha, so the tail does not change hue as it vanishes.
  trail.color = {{0, glow}, {1, glow.WithAlpha(0)}};
  return sword;
}

VGrabChecker& AddGrabbing(const Body& body) {
  Object& hand = body.Bone("Hand.R");
  auto& grab = AddSensor<SphereCollider>(body.owner, "Reach", {0, 0.8f, 0.5f}, 1.2f).Add<VGrabChecker>();
  Object& point = hand.AddChild("Grip", kDown * 0.3f).AddChild("Grab point");
  // The hinge needs a body at the grab point to hold things by.
  GiveOwnBody(point);
  grab.joint = point.Add<HingeJoint>();
  grab.humanFighter = body.owner.Get<Fighter>();
  // Both swords are made at once and stay children of the hand. The checker finds the right one by
  // its GrabType.
  grab.GrabObjects = {{GrabType::Katana, AddHeldSword(hand, GrabType::Katana, Palette::Ice)},
                      {GrabType::Lightsaber, AddHeldSword(hand, GrabType::Lightsaber, Palette::Cyan)}};
  // Captures the animator alone and not `body`, which is only a reference here and may be gone
  // when the event fires.
  grab.GrabingChanged.Add([animator = body.animator](bool holding) { animator->SetBool("Holding", holding); });

  // The clips place the right hand, and the left one joins it.
  auto& arms = body.owner.Add<FullBodyIK>();
  arms.spine = body.Bone("Chest");
  // The left hand is drawn to an offset from the right one, while the right has no target and
  // stays where the clip puts it.
  arms.hands = {{{body.Bone("Hand.L"), hand, {-0.1f, -0.08f, -0.04f}}, {hand}}};
  arms.furthestLean = 10;
  grab.fullBody = arms;
  return grab;
}

}  // namespace

void AddHumanForm(PlayerRig& player) {
  Object& human = player.human.owner;
  AddEngine(player.human);
  AddAbilities(human);
  AddKerbFeelers(human);
  AddBlows(human);
  player.manager.VHumanScript = human.Add<VHuman>();
  // Has to come after AddBlows, because the checker takes the human's Fighter as it is built.
  player.manager.VGrabCheckerScript = AddGrabbing(player.human);
}

}  // namespace vandrel
