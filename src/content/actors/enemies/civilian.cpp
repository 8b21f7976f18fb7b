/*
 * Builds townspeople: the enemy recipes for a man and a woman, and a function that places one on
 * its way to a waypoint. Their graph runs on a mode: small states set it and pass to
 * "AgentTransition", which picks the state that belongs to it. Fleeing and gestures run for a set
 * time and then lead back through such a state. The state names double as animator flags, so they
 * must match those in `AddCivilianClips`. While strolling, the waypoint controller steers and the
 * agent only checks the position; in other states the agent moves the body itself.
 */
#include "content/actors/enemies/civilian.h"

#include "combat/civilians/agent_ai_controller.h"
#include "combat/civilians/v_civil_checker.h"
#include "combat/enemies/character_distance_checker.h"
#include "combat/enemies/enemy_agent_controller.h"
#include "combat/enemies/states/movement_states.h"
#include "combat/enemies/states/show_states.h"
#include "content/actors/animals/deer.h"
#include "content/actors/avatar/avatar.h"
#include "content/actors/enemies/civilian_clips.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/data/constant_scriptable.h"
#include "framework/layers.h"
#include "player/v_hit_collider.h"
#include "world/enemy_manager.h"
#include "world/gimmicks/head_scale_changer.h"

namespace vandrel {
namespace {

constexpr float kSlowestStroll = 1.1f, kFastestStroll = 1.6f;
// Fleeing ends by the clock, after 7 seconds, whether or not the person has got clear.
constexpr float kFleeSpeed = 5.5f, kFleeSeconds = 7;
constexpr float kFollowSpeed = 7, kFollowGap = 3;
constexpr float kGreetingRadius = 0.9f;
constexpr float kStareRange = 9;

/// Gives `owner` the figure of some man or woman.
Body RandomPerson(Object& owner, bool female) {
  return Avatar(owner, female ? AvatarKind::RandomWoman : AvatarKind::RandomMan);
}

/// Hands the figure to its waypoint controller, and walks it by what that tells the animator.
class Stroll : public AgentState {
 public:
  Ref<AgentAIController> guide;

  // The speed is set on each entry because the agent is shared with states that run at other
  // speeds. Passing the target on again lets a walk that was broken off by a greeting or a blow
  // continue to the same waypoint.
  void OnStateBegin() override {
    SetGuided(true);
    guide->Agent().speed = guide->moveSpeed;
    guide->SetTarget(guide->target);
  }

  void OnStateUpdate() override {
    // The guide stays switched on here; the body just does not take the step.
    if (!Agent()->CanMove()) return;
    Animator& animator = *Agent()->animator;
    NavAgent& agent = *Agent()->agent;
    object.Rotate(AngleAxis(animator.GetFloat("AngularSpeed") * Time::Delta(), kUp));
    // The agent does not write the position while guided, so the step is made by hand. It starts
    // from the heading just turned to, and the position is read back from the agent, so that any
    // correction it makes reaches the body. A "Speed" of 1.5 over a frame of 0.02 s asks for 0.03
    // m.
    agent.SetNextPosition(object.Position() + object.Forward() * animator.GetFloat("Speed") * Time::Delta());
    object.SetPosition(agent.NextPosition());
  }

  // Gives position and rotation back to the agent. `Resume` has to follow `Halt`, or the next
  // state would take over a halted agent.
  void OnStateEnd() override {
    SetGuided(false);
    Agent()->Halt();
    Agent()->Resume();
  }

 private:
  // Keeps one writer for the transform: the agent's own updates are off exactly while the guide is
  // on.
  void SetGuided(bool guided) {
    guide->SetEnabled(guided);
    guide->Agent().updatePosition = guide->Agent().updateRotation = !guided;
  }
};

void AddGreetingZone(EnemyRig& person) {
  Object& zone = person.mount.AddChild("Greeting zone", kUp);
  zone.SetLayer(Layer::Greeting);
  zone.SetTag(ConstantScriptable::Tag_Civil);
  // A capsule 3 m high around a point 1 m up, so it spans -0.5 m to 2.5 m and still meets the
  // player on uneven ground. Being on `mount`, it keeps that size whatever the person's scale.
  zone.Add<CapsuleCollider>(kGreetingRadius, 3).SetTrigger(true);
  zone.Add<EnemyCivil>();
}

/// A friend grows antlers, and bowls over whoever is in its way.
void AddFriendParts(EnemyRig& person, float crown) {
  auto& agent = *person.object.Get<EnemyAgentController>();
  Object& antlers = person.body.Bone("Head").AddChild("Antlers", kUp * crown);
  antlers.Add<MeshRenderer>(Shared<Mesh>("Civilians/Antlers", [] { return AntlersModel().Build(); }));
  agent.FriendsParts = antlers;
  agent.HitCollider = person.AddVolume("Tackle", kUp, 0.45f);
  agent.HitCollider->Add<VHitColliderSpecial>().vAttackType = VAttackType::Human_Tackle;
  // Called once both parts are assigned, so that the person starts out as no friend with
  // everything in place.
  agent.SetIsFriend(false);
}

AgentAIController& AddGuide(EnemyRig& person) {
  person.object.AddChild("Heading").Add<AgentDesCheck>().agent = person.agent;
  auto& guide = person.object.Add<AgentAIController>();
  guide.moveSpeed = Random().Range(kSlowestStroll, kFastestStroll);
  // Off until `Stroll` begins; otherwise it would steer against the states that leave movement to
  // the agent.
  guide.SetEnabled(false);
  return guide;
}

/// Passers-by turn their heads after the deer.
LookAtDeer& AddStare(EnemyRig& person) {
  auto& stare = person.object.Add<LookAtDeer>();
  // The weights add up to 1, with the larger part of the turn in the head.
  stare.bones = {{person.body.Bone("Neck"), 0.4f}, {person.body.Bone("Head"), 0.6f}};
  stare.range = kStareRange;
  stare.active = false;
  // Limpness switches the component, while `active` is a separate flag, so getting up does not by
  // itself start a stare. A limp body's neck and head are left to the ragdoll.
  person.enemy.LimpChanged.Add([&stare](bool limp) { stare.SetEnabled(!limp); });
  return stare;
}

// `name` is at once the graph state and the animator flag, and `seconds` comes from the header of
// the clips, so "Greet" holds its flag for 2 s and then goes to "Carry on".
void AddGesture(BehaviourGraph& graph, const std::string& name, float seconds) {
  GraphState& state = graph.State(name);
  state.Add<AgentLookAtDeer>();
  state.Add<AgentAnimatorSetBool>(name);
  state.After(seconds, "Carry on");
}

/// A state that only sets the mode and acts on it.
void AddModeSwitch(BehaviourGraph& graph, const std::string& name, AgentMode mode) {
  GraphState& state = graph.State(name);
  state.Add<AgentModeChange>(mode);
  // No wait: the dispatcher runs next and reads the mode just set.
  state.After(0, "AgentTransition");
}

const EnemyRecipe kMan({.type = EnemyType::CivilMale},
                       EnemyRecipe::Figure([](Object& o) { return RandomPerson(o, false); }),
                       [](EnemyRig& man) { AddTownLife(man, AgentMode::Escape); });

const EnemyRecipe kWoman({.type = EnemyType::CivilFemale, .mass = 60},
                         EnemyRecipe::Figure([](Object& o) { return RandomPerson(o, true); }),
                         [](EnemyRig& woman) { AddTownLife(woman, AgentMode::Escape); });

}  // namespace

// Any moves must be added before this call, because `Animate` at its end makes clips from the
// moves known by then.
void AddTownLife(EnemyRig& person, AgentMode whenHurt) {
  BehaviourGraph& graph = person.graph;
  const bool fights = whenHurt == AgentMode::Attack;
  AddGreetingZone(person);
  AddFriendParts(person, fights ? 0.16f : 0.03f);
  auto& growth = person.object.Add<HeadScaleChanger>();
  growth.head = person.body.Bone("Head");
  growth.animator = person.body.animator;
  auto& culling = person.object.Add<CharacterDistanceChecker>();
  culling.obj = person.object;
  culling.checkDistance = 45;

  auto& dispatch = graph.State("AgentTransition").Add<AgentModeTransition>();
  dispatch._State_Idle = "Stroll";
  dispatch._State_Escape = "Flee";
  dispatch._State_Follow = "Follow";
  dispatch._State_Greet = "Greet";
  dispatch._State_Dance = "Dance";
  // Only a fighter gets a state for this mode. "Chase" is where `AddMove` hangs the conditions
  // that start its moves.
  if (fights) dispatch._State_Attack = EnemyRig::kChase;
  GraphState& stroll = graph.State("Stroll");
  stroll.Add<Stroll>().guide = AddGuide(person);
  stroll.Add<AgentLookAt>().lookAt = AddStare(person);
  // For someone who does not fight, a blow runs "Attacked", "AgentTransition", "Flee" for 7 s,
  // "Calm down", "AgentTransition" and back to "Stroll".
  AddModeSwitch(graph, "Attacked", whenHurt);
  AddModeSwitch(graph, "Calm down", AgentMode::Idle);
  AddModeSwitch(graph, "Tag along", AgentMode::Follow);

  GraphState& flee = graph.State("Flee");
  // The slot passes the player from this action to `AgentEscape`, which is added after it and
  // reads its target there.
  const Slot<Ref<Object>> threat = flee.Add<OutputVandrelTransform>().output;
  auto& escape = flee.Add<AgentEscape>();
  escape.target = threat;
  escape.speed = kFleeSpeed;
  // 5.5 m/s for 7 s is 38.5 m, the length of a straight run at full speed in the time the state
  // lasts.
  escape.safeDistance = kFleeSpeed * kFleeSeconds;
  flee.Add<AgentAnimatorSetBool>("Panic");
  flee.After(kFleeSeconds, "Calm down");

  // Unlike "Flee" and the gestures, this state gets no time limit here.
  person.FollowPlayer(graph.State("Follow"), kFollowSpeed, kFollowGap);
  AddGesture(graph, "Greet", kGreetSeconds);
  AddGesture(graph, "Dance", kDanceSeconds);
  auto& carryOn = graph.State("Carry on").Add<AgentFriendTransition>();
  // After a gesture a friend goes back to following through "Tag along"; anyone else returns to
  // strolling through "Calm down".
  carryOn._State_Friend = "Tag along";
  carryOn._State_Enemy = "Calm down";
  person.Animate(AddCivilianClips);
}

Object& AddStroller(EnemyType type, Vec3 position, Object& waypoint) {
  // The direction is flattened so that a waypoint up or down a slope does not tilt the person.
  const Placement placement{position, LookRotation(Flat(waypoint.Position() - position))};
  // The type must be one whose recipe calls `AddTownLife`, since the guide it adds is used here
  // unchecked. The target is set before the mode, because `Stroll` reads it as it begins.
  return EnemyManager::EnemyPrefabFromType(type).Instantiate(placement, [&](Object& person) {
    person.Get<AgentAIController>()->target = waypoint;
    person.Get<EnemyAgentController>()->SetAgentMode(AgentMode::Idle);
  });
}

}  // namespace vandrel
