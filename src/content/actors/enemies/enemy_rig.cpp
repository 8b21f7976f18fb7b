/*
 * Assembles enemies from a figure and a build. A recipe registers a prefab builder that makes the
 * figure, wraps it in an `EnemyRig`, lets the caller arm it, and then destroys the rig, whose
 * destructor finishes the hit box. The rig is only a tool for building: what stays are the
 * components on the object, and callbacks that refer to them. Sizes are given in world metres and
 * divided by the scale wherever they go onto the scaled object. Types that do not tumble get a
 * second prefab, the dead body that takes their place.
 */
#include "content/actors/enemies/enemy_rig.h"

#include "combat/enemies/enemy_agent_controller.h"
#include "combat/enemies/enemy_attacks.h"
#include "combat/enemies/enemy_hit_box.h"
#include "combat/enemies/remains.h"
#include "content/actors/rig/biped.h"
#include "content/actors/rig/quadruped.h"
#include "content/items/grabbables.h"
#include "engine/core/enum.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/layers.h"
#include "packages/puppet/puppet.h"

namespace vandrel {
namespace {

constexpr float kGetUpSeconds = 2.2f;
// Used both for ragdolls of enemies that die in their own body and for separate dead bodies.
constexpr float kBodySeconds = 8;
/// How much of its hit box the player cannot walk into.
constexpr float kSolidShare = 0.8f;
/// From the top of the hit box to the health bar.
constexpr float kBarClearance = 0.3f;
/// A figure 2 m tall is posed less often beyond this.
constexpr float kDetailDistance = 25;

// Shared by the live health bar and `DeadBody`, which must agree for the body to appear where the
// enemy stood. A height of 1.8 m gives 2.1 m.
float AnchorHeight(const EnemyBuild& build) { return build.size.y + kBarClearance; }

AnimationClip FlinchClip(const Skeleton& skeleton) {
  const Pose jolt = Pose().Airborne().Turn("Chest", {-12, 0, 4}).Turn("Neck", {-20, 0, 0}).Turn("Head", {-15, 12, 0});
  // Peaks after 0.06 s and starts and ends without a turn, so that on the additive layer it blends
  // out to nothing.
  return PoseClip(skeleton, "Hit", {{0, Pose().Airborne()}, {0.06f, jolt}, {0.3f, Pose().Airborne()}});
}

// Lays the move's poses along the times of its graph states. With the defaults, the wind-up is
// reached at 0.36 s and held to 0.6, the strike is reached at 0.7 and held to 1.03, and rest
// returns at 1.45.
AnimationClip MoveClip(const Skeleton& skeleton, const Move& move, const Bearing& bearing, int hitMask) {
  constexpr float kSwingSeconds = 0.1f;
  Pose rest;
  if (bearing) bearing(rest, 0);
  std::vector<KeyPose> keys{{0, rest}, {move.warning * 0.6f, move.windUp}, {move.warning, move.windUp}};
  const float strikeEnd = move.warning + move.active;
  // Without a strike pose the clip ends on the wind-up, and the graph moves the enemy on.
  if (move.strike) {
    keys.push_back({move.warning + kSwingSeconds, *move.strike});
    keys.push_back({strikeEnd + move.recovery * 0.3f, *move.strike});
    keys.push_back({strikeEnd + move.recovery, rest});
  }
  AnimationClip clip = PoseClip(skeleton, move.name, keys);
  if (hitMask) {
    // The blow turns live halfway through the swing and ends with the strike, at 0.65 s and 0.85 s
    // by default. `active` must be longer than 0.05 s for the start to come before the end.
    clip.events = {{move.warning + kSwingSeconds / 2, "OnHitEventStart", std::to_string(hitMask)},
                   {strikeEnd, "OnHitEventEnd"}};
  }
  clip.events.insert(clip.events.end(), move.cues.begin(), move.cues.end());
  // The move's own cues were appended after the hit events and may fall before them.
  std::ranges::sort(clip.events, {}, &AnimationClip::Cue::time);
  return clip;
}

/// Lets the player carry it by the scruff.
Grabbable& AddScruff(const Body& body, Puppet& puppet, const EnemyBuild& build) {
  Object& neck = body.Bone("Neck");
  // The neck must have a body in the puppet, as it is used unchecked. The size is divided by the
  // scale because the figure is scaled already.
  return MakeGrabbable(*puppet.BodyOf(neck), Max(build.size.x, build.size.z) / build.scale, body.Bone("Chest"));
}

/// It appears where the enemy's health bar was, so the figure hangs below its origin. It keels over to one side.
void DeadBody(Object& object, const EnemyBuild& build, const EnemyRecipe::Figure& figure) {
  Object& owner = object.AddChild("Body", kDown * AnchorHeight(build), Euler(0, 0, 12));
  const Body body = figure(owner);
  owner.SetLocalScale(Vec3(build.scale));
  // The animator would otherwise go on posing the bones that the puppet now moves.
  body.animator->SetEnabled(false);
  Puppet& puppet = body.AddPuppet(Layer::Ragdoll, build.mass);
  puppet.SetState(PuppetState::Dead);
  AddScruff(body, puppet, build);
  object.Add<RagdollDestroyer>().DestroyTime = kBodySeconds;
}

}  // namespace

// Members are initialised in the order of their declaration: `object` comes from `body`, and the
// components from `object`, so that order in the class must stay. `figure` has been moved from by
// then.
EnemyRig::EnemyRig(Body figure, EnemyBuild enemyBuild)
    : body(std::move(figure)),
      build(std::move(enemyBuild)),
      object(body.owner),
      enemy(object.GetOrAdd<EnemyController>()),
      agent(object.Add<NavAgent>()),
      graph(object.Add<BehaviourGraph>()),
      mount(object.AddChild("Mount")) {
  object.SetLocalScale(Vec3(build.scale));
  // At a scale of 2 this is 0.5, so children of `mount` are placed and sized in plain metres.
  mount.SetLocalScale(Vec3(1 / build.scale));
  // Taller figures keep full detail for longer: one of 6 m up to 75 m. Below 2 m the distance
  // stays at 25 m.
  body.animator->detailDistance = kDetailDistance * Max(1, build.size.y / 2);

  enemy.enemyType = build.type;
  enemy.animator = body.animator;
  enemy.graph = graph;
  enemy.isTumbleEnabled = build.tumbles;
  enemy.HPBarAndRagdollPosition = mount.AddChild("Health bar", kUp * AnchorHeight(build));

  agent.speed = build.speed;
  // Full speed within a quarter of a second, whatever the speed.
  agent.acceleration = build.speed * 4;
  agent.turnRate = build.turnRate;
  // The mean of half the width and half the length: a body 1 m by 3 m gets a radius of 1 m.
  agent.radius = (build.size.x + build.size.z) / 4;
  object.Add<EnemyAgentController>();
  // Squared because the "Move" blend works on squared speed. A figure of scale 2 has longer
  // strides and gets 0.25.
  object.Add<AgentAnimationController>().AnimWalkRatio = 1 / (build.scale * build.scale);
  object.Add<AgentAnimCheckTransition>();
  object.Add<Fighter>();

  object.SetLayer(Layer::Actors);
  // Kinematic, because the agent moves it and not the forces of the physics engine.
  object.Add<RigidBody>().SetKinematic(true);
  const Vec3 size = build.size / build.scale;
  const float radius = size.x * kSolidShare / 2;
  if (body.skeleton.IsQuadruped()) {
    // Lies along the body, raised by its radius so that its underside touches the ground.
    object.Add<CapsuleCollider>(radius, size.z * kSolidShare, kUp * radius, CapsuleAxis::Z);
  } else {
    object.Add<CapsuleCollider>(radius, size.y, kUp * size.y / 2);
  }
  // Has to follow the adding of `EnemyAgentController`, which is told of the box.
  AddHitBox();
  if (build.tumbles) AddRagdoll();
}

void EnemyRig::AddHitBox() {
  const Vec3 size = build.size / build.scale;
  // Subtracting the rest position of the hips puts the box's centre at half height above the
  // ground, while as a child of that bone it still moves with the body.
  Object& box = body.Bone("Hips").AddChild("Hit box", kUp * size.y / 2 - body.skeleton.At("Hips"));
  box.SetLayer(Layer::EnemyHitCollider);
  GiveOwnBody(box);
  box.Add<BoxCollider>(size);
  hitBoxObject = box;
  object.Get<EnemyAgentController>()->HitBox = box;
}

EnemyRig::~EnemyRig() {
  // Left to the destructor because only then has the recipe had its chance to set another kind.
  if (!hitBox) hitBox = hitBoxObject->Add<EnemyHitBox>();
  hitBoxObject->Add<EnemyBlowOff>();
}

void EnemyRig::AddRagdoll() {
  enemy.puppet = body.AddPuppet(Layer::Ragdoll, build.mass);
  enemy.waitToRevive = kGetUpSeconds;
  AddScruff(body, *enemy.puppet, build)._enemyController = enemy;
  // The bar stays over the body, wherever that is thrown.
  enemy.HPBarAndRagdollPosition->SetParent(body.Bone("Hips"));

  // A limp body does not think, move, strike or stand in the way.
  enemy.LimpChanged.Add([&object = object](bool limp) {
    object.Get<BehaviourGraph>()->SetEnabled(!limp);
    // Ends a blow cut short by the fall, since the stopped clip will not send its own end event.
    object.Get<Fighter>()->OnHitEventEnd();
    object.Get<CapsuleCollider>()->SetEnabled(!limp);
    // Rewinds to walking before the animator stops, so that the enemy does not get up into the
    // rest of an old move.
    object.Get<Animator>()->Play("Move");
    object.Get<Animator>()->SetEnabled(!limp);
  });

  auto& destroyer = object.Add<RagdollDestroyer>();
  // Idle while the enemy lives; it sits on the living object and must not start its countdown
  // before death.
  destroyer.IsActive = false;
  destroyer.DestroyTime = kBodySeconds;
  enemy.Died.Add([&destroyer, &agent = agent] {
    destroyer.IsActive = true;
    agent.SetEnabled(false);
  });
}

void EnemyRig::Animate(const std::function<void(AnimatorController&, const Skeleton&)>& addStates) {
  body.Animate(EnumName(build.type), [&](const Skeleton& skeleton) {
    AnimatorController clips;
    clips.Blend("Move", "MoveSpeed", GaitBlend(skeleton, build.bearing)).Squared().InStep().Hook<AttackFinishedState>();
    // The action has the name of the move, which is also the trigger that the warning state sets.
    for (const auto& [move, hitMask] : moves) {
      StateBuilder state =
          clips.Action(move.name, Share(MoveClip(skeleton, move, build.bearing, hitMask))).Hook<AttackExitState>();
      for (const auto& hook : move.hooks) state.Hook(hook);
    }
    // Comes before the additive layer is opened, so that the added states stand beside "Move" and
    // can lead back to it.
    if (addStates) addStates(clips, skeleton);
    clips.AdditiveLayer("Flinch");
    // An empty state for the flinch layer to rest in, so that it adds nothing between hits.
    clips.State("Still");
    clips.Action("Hit", Share(FlinchClip(skeleton)));
    return clips;
  });
}

EnemyRecipe::EnemyRecipe(EnemyBuild build, Figure figure, Arm arm) {
  // Copies what it captures, because the builder can run long after the constructor's arguments
  // are gone.
  TemplateRecipe(fmt::format("Prefabs/Enemies/{}", EnumName(build.type)), [=](Object& object) {
    // `arm` must not keep a reference to the rig, which ends with this block.
    EnemyRig rig(figure(object), build);
    arm(rig);
  });
  if (build.tumbles) return;
  TemplateRecipe(fmt::format("Prefabs/Enemies/Dead/{}", EnumName(build.type)),
                 [=](Object& object) { DeadBody(object, build, figure); });
}

// Takes a function and not a finished look, so the look is made when the prefab is built and not
// while static recipes are being set up.
EnemyRecipe::EnemyRecipe(EnemyBuild build, BipedLook (*look)(), Arm arm)
    : EnemyRecipe(std::move(build), Figure([look](Object& object) { return Biped(object, look()); }), std::move(arm)) {}

EnemyRecipe::EnemyRecipe(EnemyBuild build, QuadrupedLook (*look)(), Arm arm)
    : EnemyRecipe(std::move(build), Figure([look](Object& object) { return Quadruped(object, look()); }),
                  std::move(arm)) {}

}  // namespace vandrel
