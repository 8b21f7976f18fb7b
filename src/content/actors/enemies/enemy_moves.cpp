/*
 * Gives an enemy its attacks, as states of its behaviour graph. `AddMove` lays out the loop from
 * the chase through warning, strike and recovery and back, with a condition that starts it; the
 * functions for blows, charges, guns and sprays call it first and then hang what hurts on the
 * states it returns. Marks, lasers and volumes are made inactive, and states or clip events bring
 * them into play. The callbacks outlive the rig, so they hold on to the enemy's objects and never
 * to the rig itself. `Hunt` comes last, as it makes the clips from the moves collected so far.
 */
#include "combat/enemies/enemy_agent_controller.h"
#include "combat/enemies/enemy_attacks.h"
#include "combat/enemies/enemy_gun.h"
#include "combat/enemies/states/movement_states.h"
#include "combat/enemies/states/show_states.h"
#include "content/actors/enemies/enemy_rig.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "player/vandrel_manager.h"
#include "world/laser_sight.h"

namespace vandrel {
namespace {

// The only layer that hides the player from an enemy choosing a move.
constexpr LayerMask kCover = LayerMask::Of(Layer::Default);
/// Degrees a second at which a weapon follows the player, before and while it fires.
constexpr float kAimRate = 120, kSweepRate = 9;
/// A blow this wide is marked on the ground.
constexpr float kMarkedRadius = 2;
constexpr float kSightRange = 40;
/// Degrees a second at which a charge bends toward the player.
constexpr float kChargeTurnRate = 15;

std::shared_ptr<Material> WarningMaterial() {
  // One material under one key serves the warning marks, ground rings and laser dots, so a change
  // to it shows on all of them.
  return Shared<Material>("Enemies/Warning", [] { return Material::Unlit(Palette::Red); });
}

Object& AddWarningMark(Object& mount, float height) {
  const auto mesh = Shared<Mesh>("Enemies/Warning mark", [] {
    Model model;
    model.Tube({0, 0.22f, 0}, {0, 0.7f, 0}, 0.05f, 0.11f, kWhite);
    model.Ball({0, 0.08f, 0}, 0.08f, kWhite, 6);
    return model.Build();
  });
  Object& mark = mount.AddChild("Warning", kUp * height * 1.18f);
  // Grows with enemies over 2.5 m: one of 5 m gets a mark of twice the size, and a smaller one
  // keeps the plain size.
  mark.SetLocalScale(Vec3(Max(1, height / 2.5f)));
  mark.Add<MeshRenderer>(mesh, WarningMaterial()).castShadows = false;
  mark.SetActive(false);
  return mark;
}

Object& AddGroundMark(Object& mount, Vec3 center, float radius) {
  const auto mesh = Shared<Mesh>("Enemies/Ground mark", [] {
    Model model;
    // A ring of radius 1, which the scale below stretches along the ground, so that one shared
    // mesh fits all radii.
    model.Ring(kZero, 1, 0.03f, kWhite, 24);
    return model.Build();
  });
  // Only the ground position of the blow counts; the ring lies 0.18 m up, clear of the floor.
  Object& mark = mount.AddChild("Ground mark", Flat(center) + kUp * 0.18f);
  mark.SetLocalScale({radius, 1, radius});
  mark.Add<MeshRenderer>(mesh, WarningMaterial()).castShadows = false;
  mark.SetActive(false);
  return mark;
}

LaserSight& AddLaser(Object& mount, Vec3 origin) {
  Object& laser = mount.AddChild("Laser sight", origin);
  auto& sight = laser.Add<LaserSight>();
  sight.maxDistance = kSightRange;
  // The mask names what to ignore, hence the complement: the beam is left with scenery and the
  // player's hit collider.
  sight.IgnoreLayer = ~LayerMask::Of(Layer::Default, Layer::DeerHitCollider);
  sight.startTransform = laser.AddChild("Start");
  sight.hitPointSphere = laser.AddChild("Dot");
  const auto dot = Shared<Mesh>("Enemies/Laser dot", [] {
    Model model;
    model.Ball(kZero, 0.07f, kWhite, 6);
    return model.Build();
  });
  sight.hitPointSphere->Add<MeshRenderer>(dot, WarningMaterial()).castShadows = false;
  auto& line = laser.Add<LineRenderer>();
  line.points = {kZero, kZero};
  // The points are relative to the laser object, so the line turns with it when `Aim` turns that.
  line.worldSpace = false;
  line.startWidth = line.endWidth = 0.035f;
  line.startColor = line.endColor = Palette::Red.WithAlpha(0.8f);
  sight.lineRenderer = line;
  laser.SetActive(false);
  return sight;
}

void Assign(EnemyAttackSource& source, EnemyType type, const Move& move) {
  source.enemyType = type;
  source.attackIndex = move.attack;
}

}  // namespace

MoveStates EnemyRig::AddMove(const Move& move) {
  // Must come before the rest of `AddBlow`, which writes the hit mask into this last entry.
  // `Animate` later makes a clip for each entry.
  moves.push_back({move});
  GraphState& chase = graph.State(kChase);
  const MoveStates states{graph.State(move.name), graph.State(move.name + " strike"),
                          graph.State(move.name + " recovery")};

  // Shared by the condition on the chase, which reads it, and the warning, which sets it. 0 means
  // that the move is ready from the start.
  const auto readyAt = std::make_shared<float>(0);
  chase.When(InReach(move.nearest, move.furthest, readyAt), move.name);

  // Made with the first move and shared by the later ones.
  if (!warningMark) warningMark = AddWarningMark(mount, build.size.y);
  states.warning.Add<ActivateOtherObject>(warningMark);
  states.warning.Add<AgentAction>(move.name);
  // Fast enough to turn 200 degrees within the warning. At 0.4 s that is 500 degrees a second; at
  // 0.6 s it is 333, so a build with 360 keeps its own rate.
  states.warning.Add<AgentLookAtDeer>().turnRate = Max(build.turnRate, 200 / move.warning);
  if (!voice.empty()) states.warning.Add<PlaySoundState>(AudioClip::At("Audio/Voices/" + voice + "/Attack"));
  // The cooldown counts from the start of the warning. With the default parts of 0.6, 0.25 and 0.6
  // s, one below 1.45 s changes nothing, because the enemy is not back in the chase before then.
  states.warning.Do([readyAt, cooldown = move.cooldown] { *readyAt = Time::Now() + cooldown; })
      .After(move.warning, states.strike.name);

  if (!move.sound.empty()) states.strike.Add<PlaySoundState>(AudioClip::At(move.sound));
  if (move.dash > 0 && move.strike) {
    // A lunge carries the body straight on behind its blow; the agent keeps it on the ground it may walk.
    states.strike.Add<AgentApproach>().speed = move.dash;
  } else if (move.dash > 0) {
    // A charge runs, so the agent carries it and its legs keep pace. It bends toward a player still ahead of it, but
    // heavily, so that a step aside late in the run lets it thunder past; after it the enemy turns as it always does.
    auto& heavy = states.strike.Add<AgentAngularSpeed>();
    heavy.speed = kChargeTurnRate;
    // `AgentAngularSpeed` takes an offset too; handing it the agent's own leaves that unchanged.
    heavy.baseOffset = agent.baseOffset;
    states.strike.Add<StateAction>().onUpdate = [&agent = agent, speed = move.dash] {
      const Vec3 forward = Normalized(Flat(agent.object.Forward()));
      const Vec3 ahead = Normalized(Flat(VandrelManager::VPosition() - agent.object.Position()));
      // `agent.turnRate` is the slow rate while the charge lasts, so a strike of 2 s bends by 30
      // degrees at most. Once the player is level with the enemy or behind it, the heading stays
      // as it is.
      const Vec3 heading =
          Dot(ahead, forward) > 0 ? RotateTowards(forward, ahead, agent.turnRate * Time::Delta()) : forward;
      agent.SetVelocity(heading * speed);
    };
    auto& nimble = states.recovery.Add<AgentAngularSpeed>();
    // Puts back the build's rate, which would otherwise stay at the charge's 15 degrees a second.
    nimble.speed = build.turnRate;
    nimble.baseOffset = agent.baseOffset;
  }
  states.strike.After(move.active, states.recovery.name);
  states.recovery.After(move.recovery, kChase);
  return states;
}

std::function<bool()> EnemyRig::InReach(float nearest, float furthest, std::shared_ptr<const float> readyAt) const {
  // Captures the object and plain values, since the rig is gone by the time the graph asks.
  // `readyAt` must not be null.
  return [&object = object, readyAt, nearest, furthest, eye = build.size.y / 2] {
    const Vec3 player = VandrelManager::VPosition();
    // Measured from 1 m above the enemy's origin, while the line of sight starts at half its
    // height.
    const float distance = Distance(object.Position() + kUp, player);
    // The line of sight is tested last, so the physics query runs only when the rest holds. A
    // `nearest` of infinity fails the first test at any distance.
    return distance >= nearest && distance <= furthest && Time::Now() >= *readyAt && PlayerTarget() &&
           !VandrelManager::StateEquals(VSTATE::Dead) &&
           !Physics::Linecast(object.Position() + kUp * eye, player, kCover, Triggers::Ignore);
  };
}

void EnemyRig::AddCombo(std::string name, const std::vector<MoveStates>& turns, float nearest, float furthest) {
  auto& order = graph.State(name).Add<OrderTransition>();
  // The warning is a move's entry state; its strike and recovery follow by themselves and lead
  // back to the chase, where the next turn can be taken.
  for (const MoveStates& turn : turns) order.States.push_back(turn.warning.name);
  // A ready time of 0 means that the combo as a whole has no cooldown, and those of its moves are
  // not asked either.
  graph.State(kChase).When(InReach(nearest, furthest, std::make_shared<const float>(0)), std::move(name));
}

Object& EnemyRig::AddVolume(std::string name, Vec3 center, float radius) {
  Object& volume = mount.AddChild(std::move(name), center);
  volume.SetLayer(Layer::Volume);
  GiveOwnBody(volume);
  // A height of twice the radius leaves the capsule no straight part, which makes it a ball.
  volume.Add<CapsuleCollider>(radius, 2 * radius).SetTrigger(true);
  volume.SetActive(false);
  return volume;
}

MoveStates EnemyRig::AddBlow(const Move& move, Vec3 center, float radius) {
  const MoveStates states = AddMove(move);
  // Each blow has a bit of the fighter's mask to itself.
  moves.back().hitMask = 1 << (moves.size() - 1);
  Object& volume = AddVolume(move.name, center, radius);
  auto& blow = volume.Add<EnemyHitCollider>();
  Assign(blow, build.type, move);
  blow.hitType = static_cast<HitType>(moves.back().hitMask);
  // Disabled before the volume is switched on, so that the blow does not hurt until it is enabled.
  // From then on the object stays active, and only the component is switched.
  blow.Disable();
  volume.SetActive(true);
  if (radius >= kMarkedRadius) states.warning.Add<ActivateOtherObject>(AddGroundMark(mount, center, radius));
  return states;
}

MoveStates EnemyRig::AddCharge(const Move& move) {
  const MoveStates states = AddMove(move);
  // Centred on the front end of the hit box and 1 m up, and a little wider than the enemy: a width
  // of 1 m gives a ball 1.2 m across.
  Object& volume = AddVolume(move.name, {0, 1, build.size.z / 2}, build.size.x * 0.6f);
  Assign(volume.Add<EnemyHitColliderSpecial>(), build.type, move);
  // The volume is live for the whole strike. No hit mask is set, so the clip of a charge has no
  // hit events.
  states.strike.Add<ActivateOtherObject>(volume);
  return states;
}

void EnemyRig::Aim(Object& pointer, const MoveStates& states) {
  // Makes an update for a given rate. It turns the pointer in world space, apart from the turning
  // of the body that carries it.
  const auto follow = [&pointer](float rate) {
    return [&pointer, rate] {
      const Quat wanted = LookRotation(VandrelManager::VPosition() - pointer.Position());
      pointer.SetRotation(RotateTowards(pointer.Rotation(), wanted, rate * Time::Delta()));
    };
  };
  auto& aim = states.warning.Add<StateAction>();
  // Each warning starts from straight ahead, not from where the last attack left the pointer.
  aim.onBegin = [&pointer] { pointer.SetLocalRotation({}); };
  // In a warning of 0.6 s the pointer can come round by 72 degrees; in a strike of 1 s it then
  // follows by only 9.
  aim.onUpdate = follow(kAimRate);
  states.strike.Add<StateAction>().onUpdate = follow(kSweepRate);
}

MoveStates EnemyRig::AddSightedFire(const Move& move, GunType type, Vec3 origin, const Refs<Object>& muzzles) {
  const MoveStates states = AddMove(move);
  auto& gun = object.Add<EnemyGun>();
  gun.gunType = type;
  gun.attackIndex = move.attack;
  gun.FireFXParent = gun.ShellFXParent = muzzles;
  gun.laserSight = AddLaser(mount, origin);
  // Enabled for the strike alone by the trigger below; the laser already shows during the warning.
  gun.SetEnabled(false);

  Aim(gun.laserSight->object, states);
  states.warning.Add<ActivateOtherObject>(gun.laserSight->object);
  states.strike.Add<ActivateOtherObject>(gun.laserSight->object);
  auto& trigger = states.strike.Add<StateAction>();
  trigger.onBegin = [&gun] { gun.SetEnabled(true); };
  // Switching off at the end of the state keeps the gun from firing on into the recovery.
  trigger.onEnd = [&gun] { gun.SetEnabled(false); };
  return states;
}

MoveStates EnemyRig::AddVolley(const Move& move, GunType type, Object& muzzle, int shots) {
  const MoveStates states = AddMove(move);
  auto& gun = muzzle.Add<EnemyGunWithoutHit>();
  gun.gunType = type;
  gun.attackIndex = move.attack;
  gun.enemyController = enemy;
  gun.bullet_s = muzzle;
  gun.FireFXParent = {muzzle};
  gun.isRapid = true;
  gun.rapidCount = shots;
  // Spreads the burst over the strike: 3 shots in 0.9 s come 0.3 s apart. `shots` must be at least
  // 1.
  gun.rapidFireInterval = move.active / shots;
  // One call starts the burst; the rapid fire settings repeat it.
  states.strike.Do([&gun] { gun.Fire(); });
  return states;
}

MoveStates EnemyRig::AddSpray(const Move& move, Vec3 origin, Color color) {
  constexpr float kJetSpeed = 18;
  const MoveStates states = AddMove(move);
  Object& nozzle = mount.AddChild(move.name, origin);
  auto& jet = nozzle.Add<ParticleSystem>();
  jet.SetMaterial(StampMaterial(Stamp::Disc));
  jet.playOnWake = false;
  jet.rate = 70;
  jet.shape = {.radius = 0.1f, .angle = 4};
  jet.speed = {kJetSpeed * 0.85f, kJetSpeed};
  // The fifth on top makes up for the slower drops. With `furthest` at 9 m the lifetime is 0.6 s,
  // in which a drop at 15.3 m/s still gets 9.18 m. `furthest` must be finite.
  jet.lifetime = move.furthest / kJetSpeed * 1.2f;
  jet.size = {0.3f, 0.6f};
  jet.startColor = {{0, color}, {1, Lerp(color, kWhite, 0.7f)}};
  // Drops collide with the player's hit collider only, not with scenery.
  jet.collisionMask = LayerMask::Of(Layer::DeerHitCollider);
  Assign(nozzle.Add<EnemyAttackParticle>(), build.type, move);

  Aim(nozzle, states);
  states.strike.Add<ParticleState>().particle = jet;
  return states;
}

void EnemyRig::FollowPlayer(GraphState& state, float speed, float gap) {
  // The player reaches `AgentFollow` through this slot, so the action that fills it is added
  // first.
  const Slot<Ref<Object>> player = state.Add<OutputVandrelTransform>().output;
  auto& follow = state.Add<AgentFollow>();
  follow.target = player;
  follow.speed = speed;
  follow.stoppingDistance = gap;
}

// Call it after the last move: one added later would have graph states but no clip.
void EnemyRig::Hunt(float gap) {
  FollowPlayer(graph.State(kChase), build.speed, gap);
  Animate();
}

}  // namespace vandrel
