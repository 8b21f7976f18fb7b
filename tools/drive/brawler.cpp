/*
 * Plays by a loop of short turns, each of which picks a target, steers the stick towards it and
 * taps one button through the driver. What a turn learns is kept for the next: where the player
 * stood, how long it has been stuck, when the thrill last changed and which objects to ignore. It
 * needs a scene with a thrill meter, a player and a main camera.
 */
#include "drive/brawler.h"
#include "combat/enemies/enemy_hit_box.h"
#include "combat/object_has_health_bar.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/layers.h"
#include "player/vandrel_manager.h"
#include "world/enemy_manager.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

constexpr double kTurnSeconds = 0.2;
constexpr float kSight = 60;
/// Police within this distance come before any scenery.
constexpr float kThreatDistance = 12;
constexpr float kKickReach = 1.6f;
constexpr float kHighestKick = 1;
// More than four turns of 0.2 s, so it jumps after a full second of hardly moving.
constexpr int kTurnsBeforeJumping = 4;
/// A little longer than a tower takes.
constexpr float kPatience = 7;

bool IsLivePolice(const Object& object) {
  const auto hitBox = object.Get<EnemyHitBox>();
  const auto enemy = hitBox ? hitBox->EnemyControllerScript() : nullptr;
  return enemy && enemy->HP > 0 && EnemyManager::IsPolice(enemy->enemyType);
}

}  // namespace

bool Brawler::PlayUntil(const std::function<bool()>& done, double seconds) {
  for (const double end = Time::Real() + seconds; Time::Real() < end && !done();) TakeTurn();
  // Centres the stick, which would otherwise keep the player running after the last turn.
  driver.Do("pad LeftStick 0 0");
  return done();
}

Ref<Collider> Brawler::ChooseTarget(Vec3 from) const {
  Ref<Collider> best;
  float bestDistance = kInfinity;
  const LayerMask layers = LayerMask::Of(Layer::Default, Layer::EnemyHitCollider);
  for (const Ref<Collider>& collider : Physics::OverlapBounds(Bounds::Around(from, Vec3(2 * kSight)), layers)) {
    const Vec3 way = collider->ClosestPointOnBounds(from) - from;
    const bool police = IsLivePolice(collider->object);
    if (way.y > kHighestKick || (!police && !collider->object.Get<ObjectHasHealthBar>())) continue;
    // Police get a head start of 12: at 15 away they score 3 and beat scenery at 4, but at 30 they
    // score 18 and lose to it.
    const float distance = Length(way) - (police ? kThreatDistance : 0);
    if (distance >= bestDistance || std::ranges::count(givenUp, Ref(collider->object)) > 0) continue;
    best = collider;
    bestDistance = distance;
  }
  return best;
}

void Brawler::TakeTurn() {
  const Vec3 position = VandrelManager::VPosition();
  const Ref<Collider> target = ChooseTarget(position);
  // Without a target it heads for the world's origin. Height is dropped, so reach is measured
  // along the ground.
  const Vec3 way = Flat((target ? target->ClosestPoint(position) : kZero) - position);
  turnsStuck = Distance(position, std::exchange(lastPosition, position)) < 0.2f ? turnsStuck + 1 : 0;
  // Any change of thrill counts as progress and restarts the patience.
  if (const float thrill = ThrillManager::Instance()->CurrentThrill; std::exchange(lastThrill, thrill) != thrill) {
    hopefulSince = Time::Now();
  } else if (target && Time::Now() - hopefulSince > kPatience) {
    // Police are never given up, as they move and may come within reach later.
    if (!IsLivePolice(target->object)) givenUp.push_back(target->object);
    hopefulSince = Time::Now();
  }

  // Turns the world direction into the camera's frame, as the stick is read relative to the view:
  // a target straight ahead gives 0 1.
  const Vec3 stick = AngleAxis(-Yaw(Camera::Main()->object.Forward()), kUp) * Normalized(way);
  driver.Do(fmt::format("pad LeftStick {} {}", stick.x, stick.z));
  const bool inReach = Length(way) < kKickReach;
  // The jump button also gets it up, and answers an offer that has paused the game.
  const bool jump = Time::Scale() == 0 || VandrelManager::StateEquals(VSTATE::Ragdoll) ||
                    (!inReach && turnsStuck > kTurnsBeforeJumping);
  const char* button = jump ? "Action1" : "RightTrigger";
  driver.Do(fmt::format("pad {} {}", button, jump || inReach ? 1 : 0));
  // Half the turn held and half released, so that the next turn makes a fresh press.
  driver.Wait(kTurnSeconds / 2);
  driver.Do(fmt::format("pad {} 0", button));
  driver.Wait(kTurnSeconds / 2);
}

}  // namespace vandrel
