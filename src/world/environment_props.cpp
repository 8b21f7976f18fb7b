#include "world/environment_props.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/layers.h"
#include "packages/tween/tweens.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"

namespace vandrel {

namespace {
/// The hinge bones lie on their side.
constexpr float kHingeRoll = -90;

/// The developer keeps at least this many degrees off the way from the player back to the camera: on the player's far
/// side from the camera, where he stands well inside the picture, a good way from the lens, and out of the camera's
/// sight of the player.
constexpr float kOffSight = 140;
/// Where the far side is walled off, he keeps at least this many degrees off that way, at the player's side.
constexpr float kBesideSight = 90;
/// The most he turns about the player at once, in degrees: his path to his place then keeps almost his whole distance
/// from the player (his distance times cos 15 degrees), and so out of the part of the picture near the lens.
constexpr float kRoundStep = 30;
/// How quickly his sense of the player's pace follows it, per second.
constexpr float kPaceFollow = 8;
/// Faster than the player goes under its own legs: a ride or a warp, which he does not try to run ahead of.
constexpr float kFastestPace = 25;
/// Above the tallest tower: where the search for his ground begins.
constexpr float kSkyHeight = 400;
/// The developer's body, from above his knees, so that kerbs and steps do not count; and what he keeps out of.
constexpr float kBodyRadius = 0.3f, kKnee = 0.3f, kCrown = 1.8f;
constexpr LayerMask kSolid = LayerMask::Of(Layer::Default);
/// Where he looks for a free place: turned so many degrees round the player, at such a share of his distance.
constexpr std::pair<float, float> kPlaces[] = {{0, 1},      {0, 0.75f}, {0, 1.3f}, {0, 0.55f}, {0, 1.6f},   {20, 1},
                                               {-20, 1},    {40, 1},    {-40, 1},  {20, 0.6f}, {-20, 0.6f}, {40, 1.4f},
                                               {-40, 1.4f}, {60, 1},    {-60, 1},  {80, 1},    {-80, 1},    {60, 0.6f},
                                               {-60, 0.6f}, {100, 1},   {-100, 1}, {120, 1},   {-120, 1}};
/// So far behind his place, the player has left him behind by a ride or a return to the start: he goes straight there,
/// since walking round everything on the way would leave him behind for good.
constexpr float kOutOfSight = 30;

/// A camera swinging round the player comes no nearer to him than this along the ground: he hurries out of its way,
/// at up to this many metres a second, before he fills the edge of the picture.
constexpr float kLensMargin = 3.5f, kDodgeSpeed = 6;

/// The nearest he keeps to the player, so as not to crowd it or stand in the camera's sight of it.
constexpr float kNearestReach = 4;

/// Whether he can walk straight from `from` to `to` without meeting anything solid.
bool Clear(Vec3 from, Vec3 to) {
  const Vec3 way = Flat(to - from);
  if (Length(way) < 0.01f) return true;
  return !Physics::CapsuleCast(from + kUp * (kKnee + kBodyRadius), from + kUp * (kCrown - kBodyRadius), kBodyRadius,
                               way, Length(way), kSolid, Triggers::Ignore);
}

/// How near he may come to the camera's sight of the player, along the ground, when he goes round something.
constexpr float kSightMargin = 1.5f;

/// The point of the camera's sight of the player, seen from above, nearest to `point`; the player without a camera.
Vec3 NearestInSight(Vec3 point, Vec3 player) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return Flat(player);
  const Vec3 eye = Flat(camera->object.Position()), sight = Flat(player) - eye;
  const float along = Dot(sight, sight) > 0 ? Clamp01(Dot(Flat(point) - eye, sight) / Dot(sight, sight)) : 1;
  return eye + sight * along;
}

float FromSight(Vec3 point, Vec3 player) { return Distance(Flat(point), NearestInSight(point, player)); }

/// Whether he would stand in something solid with his feet at `feet`.
bool Blocked(Vec3 feet) {
  return !Physics::OverlapCapsule(feet + kUp * (kKnee + kBodyRadius), feet + kUp * (kCrown - kBodyRadius), kBodyRadius,
                                  kSolid, Triggers::Ignore)
              .empty();
}

/// The height of the town's ground under `point`, if there is any.
std::optional<float> GroundUnder(Vec3 point) {
  const auto hit = Physics::Raycast({point.x, kSkyHeight, point.z}, kDown, 2 * kSkyHeight, LayerMask::Of(Layer::Ground),
                                    Triggers::Ignore);
  if (!hit) return std::nullopt;
  return hit->point.y;
}
}  // namespace

void DoorOpener::OnTriggerEnter(Collider&) {
  if (!isClosed) return;
  isClosed = false;
  swing.Kill();
  swing = Tweens::LocalRotate(*doorBoneTra, Vec3(0, openAngle, kHingeRoll), openSpeed).OnComplete([this] {
    Run(CloseLater());
  });
}

Routine DoorOpener::CloseLater() {
  co_await RealSeconds(closeDelay);
  if (!isClosed) co_return;
  swing.Kill();
  swing = Tweens::LocalRotate(*doorBoneTra, Vec3(0, 0, kHingeRoll), openSpeed);
}

void DoorOpener::OnTriggerExit(Collider&) { isClosed = true; }

void DevelopingArea::OnStart() {
  if (const Ref<VandrelManager> player = VandrelManager::Instance()) vHitBox = player->VHitboxScript->object;
  r = object.LocalScale().x / 2;
  armY = buttomArm->Position().y;
  armLift = armY - developper->Position().y;
  if (vHitBox) lastPlayer = vHitBox->Position();
}

Vec3 DevelopingArea::AwayFromSite(Vec3 player) const {
  const Vec3 away = Normalized(Flat(player - object.Position()));
  const Ref<Camera> camera = Camera::Main();
  if (!camera || away == kZero) return away;
  const Vec3 back = Normalized(Flat(camera->object.Position() - player));
  if (back == kZero) return away;
  // Bearings round the player from the way back to the camera, 0 to 360; he keeps to those outside the camera's side.
  const auto bearing = [&](Vec3 way) { return Repeat(SignedAngle(back, way, kUp), 360); };
  const Vec3 standing = Flat(developper->Position() - player);
  const float now = standing == kZero ? bearing(away) : bearing(standing);
  float wanted = bearing(away);
  if (wanted < kOffSight || wanted > 360 - kOffSight) wanted = now <= 180 ? kOffSight : 360 - kOffSight;
  // He goes round the far side of the player a little at a time, never through the bearing of the camera, so that he
  // neither cuts across the sight nor comes in near the lens.
  return AngleAxis(now + Clamp(wanted - now, -kRoundStep, kRoundStep), kUp) * back;
}

Vec3 DevelopingArea::FreePlace(Vec3 player, Vec3 wanted) const {
  const Vec3 way = Flat(wanted - player);
  const Ref<Camera> camera = Camera::Main();
  const Vec3 back = camera ? Normalized(Flat(camera->object.Position() - player)) : kZero;
  const Vec3 from = developper->Position();
  const float ring = camera ? Distance(Flat(camera->object.Position()), Flat(player)) : 0;
  const bool near = Distance(Flat(from), Flat(wanted)) <= kOutOfSight;
  // On his way round to the far side he may still be on the camera's side, but no nearer to it than he is bound for.
  const float offSight = back == kZero ? 0 : Min(kOffSight, std::abs(SignedAngle(back, way, kUp)) - 1);
  // Where a wall or a shop fills the far side, he stands out at the player's side rather than in it.
  for (const float least : {offSight, Min(offSight, kBesideSight)}) {
    // Nearer or farther first, which keeps him on his bearing; then a little round the player.
    for (const auto& [turn, reach] : kPlaces) {
      const Vec3 offset = AngleAxis(turn, kUp) * way * reach;
      if (back != kZero && std::abs(SignedAngle(back, offset, kUp)) < least) continue;
      Vec3 place = Flat(player) + offset;
      if (camera && Distance(place, Flat(camera->object.Position())) < kLensMargin) continue;
      if (camera && std::abs(Distance(place, Flat(player)) - ring) < kLensMargin) continue;
      place.y = GroundUnder(place).value_or(wanted.y);
      if (Blocked(place) || (near && !Clear(from, place))) continue;
      return place;
    }
  }
  return wanted;
}

Vec3 DevelopingArea::StepToward(Vec3 place, Vec3 player) const {
  const Vec3 from = developper->Position();
  const Vec3 to = Lerp(from, place, Time::Delta() * speed);
  if (Distance(Flat(from), Flat(place)) > kOutOfSight) return Blocked(place) ? to : place;
  if (!Blocked(to) || Blocked(from)) return to;
  // Round what is in the way, as little off his way as will do, but not into the camera's sight.
  const Vec3 step = to - from;
  for (const float turn : {30.f, -30.f, 60.f, -60.f, 90.f, -90.f}) {
    const Vec3 round = from + AngleAxis(turn, kUp) * step;
    if (!Blocked(round) && FromSight(round, player) >= kSightMargin) return round;
  }
  if (FromSight(from, player) >= kSightMargin) return from;
  // Standing in the camera's sight would hide the player: he steps out of it whichever way is open, but never into a
  // wall.
  const Vec3 out = Normalized(Flat(from) - NearestInSight(from, player)) * Length(step);
  for (const float turn : {0.f, 45.f, -45.f, 90.f, -90.f}) {
    const Vec3 round = from + AngleAxis(turn, kUp) * out;
    if (!Blocked(round)) return round;
  }
  return from;
}

Vec3 DevelopingArea::OutOfTheLens(Vec3 feet) const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return feet;
  const Vec3 eye = Flat(camera->object.Position());
  const float near = Distance(Flat(feet), eye);
  const Vec3 away = Normalized(Flat(feet) - eye);
  if (near >= kLensMargin || away == kZero) return feet;
  const Vec3 out = feet + away * Min(kLensMargin - near, kDodgeSpeed * Time::Delta());
  return Blocked(out) ? feet : out;
}

void DevelopingArea::KeepPace(Vec3 player) {
  const float seconds = Time::Delta();
  if (seconds <= 0) return;
  const Vec3 now = Flat(player - lastPlayer) / seconds;
  lastPlayer = player;
  if (Length(now) > kFastestPace) {
    pace = kZero;
    return;
  }
  pace = Lerp(pace, now, Clamp01(seconds * kPaceFollow));
}

void DevelopingArea::HoldArmAside(Vec3 player) {
  const Ref<Camera> camera = Camera::Main();
  if (armSide <= 0 || !camera) return;
  // Away from the camera's sight of the player, but not toward the lens, where it would fill the edge of the picture.
  const Vec3 feet = Flat(developper->Position());
  Vec3 aside = Normalized(feet - NearestInSight(feet, player));
  const Vec3 fromLens = Normalized(feet - Flat(camera->object.Position()));
  if (Dot(aside, fromLens) < 0) aside = Normalized(aside - fromLens * Dot(aside, fromLens));
  if (aside == kZero) aside = fromLens;
  if (aside == kZero) return;
  const Vec3 arm = developper->Position() + aside * armSide;
  topArm->SetPosition({arm.x, topArm->Position().y, arm.z});
}

float DevelopingArea::Reach(Vec3 player) const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return distance;
  // Keeping off the ring that the camera swings round the player on, he is never beside the lens as it turns.
  const float ring = Distance(Flat(camera->object.Position()), Flat(player));
  if (std::abs(distance - ring) >= kLensMargin) return distance;
  const float inside = ring - kLensMargin, outside = ring + kLensMargin;
  return inside >= kNearestReach && distance - inside < outside - distance ? inside : outside;
}

void DevelopingArea::UpdateMe() {
  if (vHitBox && Distance(vHitBox->Position(), object.Position()) > r) {
    const Vec3 player = vHitBox->Position();
    KeepPace(player);
    Vec3 place = Flat(player) + AwayFromSite(player) * Reach(player);
    place.y = GroundUnder(place).value_or(developper->Position().y);
    // Aimed as far ahead as he would otherwise lag behind, so that he keeps his place beside a running player.
    const Vec3 ahead = FreePlace(player, place) + pace / Max(speed, 0.1f);
    developper->SetPosition(OutOfTheLens(StepToward(ahead, player)));
    HoldArmAside(player);
    topArm->LookAt(lookTarget->Position());
    const Vec3 angles = topArm->LocalEulerAngles();
    topArm->SetLocalEulerAngles({0, angles.y, 0});
  }
  const Vec3 arm = topArm->Position();
  buttomArm->SetPosition({arm.x, developper->Position().y + armLift, arm.z});
}

void FollowWarp::OnStart() { buffer = object.Position() - target->Position(); }

void FollowWarp::UpdateMe() {
  if (Distance(target->Position(), object.Position()) <= warpStartDistance) return;
  Tweens::Move(object, target->Position(), warpTime);
  object.SetPosition(target->Position() + buffer);
}

void RandomActiveChildren::OnStart() {
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (Random().Int(0, 100) < percent) object.Child(i).SetActive(false);
  }
}

void RigidbodySleep::UpdateMe() {
  counter += Time::Delta();
  if (counter < remainTime) return;
  if (const Ref<RigidBody> body = object.Get<RigidBody>()) body->Sleep();
  Destroy();
}

void RigidbodySleepStart::OnStart() {
  if (const Ref<RigidBody> body = object.Get<RigidBody>()) body->Sleep();
}

void SpeedLimitter::FixedUpdateMe() {
  for (const Ref<RigidBody>& body : RigidbodyList) {
    if (body && Length(body->Velocity()) > MaxMagnitude) body->SetVelocity(Normalized(body->Velocity()) * MaxMagnitude);
  }
}

void UnderGround::UpdateMe() {
  const Vec3 player = VandrelManager::VPosition();
  object.SetPosition({player.x, object.Position().y, player.z});
}

void WaterPlaneChanger::OnWake() {
  if (_mobile) _mobile->SetActive(false);
}

}  // namespace vandrel
