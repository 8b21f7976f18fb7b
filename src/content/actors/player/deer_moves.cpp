/*
 * Builds the animator controller of a deer-shaped body: the gait from Locomotion, with additive
 * layers for kicks, flinches and getting up laid over it. Poses are written as offsets from rest,
 * turned into clips, and joined by transitions on IsAttacking, Damaged with IDInt, and GetUp. With
 * leads set, the kicks also carry the state hooks and the layer for getting up exists; without it
 * the body only shows kicks and flinches. The GetUp trigger is set in deer_body.cpp when the deer
 * turns from lying to Normal.
 */
#include "combat/foot_attack_state.h"
#include "combat/hit_type.h"
#include "content/actors/player/player_rig.h"
#include "content/actors/rig/gait.h"
#include "player/body/body_parts.h"

namespace vandrel {
namespace {

// Everything here is added on top of the gait, so the deer can box while it runs.

/// Up on the hind legs, with the forelegs cocked.
Pose Reared() {
  // The thighs turn by the 42 degrees that the hips tip back, with the opposite sign, so the hind
  // legs stay upright while the body rises.
  return Pose()
      .Turn("Hips", {-42, 0, 0})
      .Turn("Thigh.*", {42, 0, 0})
      .Turn("Neck", {22, 0, 0})
      .Turn("Head", {14, 0, 0})
      .Turn("Arm.*", {-15, 0, 0})
      .Turn("Forearm.*", {95, 0, 0})
      .Turn("Tail", {35, 0, 0});
}

AnimationClip Kick(const Skeleton& skeleton, bool left) {
  // The kick is written once, for the right foreleg; the left one is its mirror image.
  const auto side = [=](const Pose& pose) { return left ? pose.Mirrored() : pose; };
  const Pose wound = side(Reared().Turn("Chest", {-6, 16, 0}).Turn("Arm.R", {35, 0, 0}));
  const Pose thrust = side(Reared()
                               .Shift({0, 0, 0.25f})
                               .Turn("Chest", {10, -24, 0})
                               .Turn("Neck", {8, 16, 0})
                               .Turn("Arm.R", {-50, 0, 0})
                               .Turn("Forearm.R", {-95, 0, 0})
                               .Turn("Arm.L", {30, 0, 0}));
  AnimationClip clip =
      PoseClip(skeleton, "Kick", {{0, Reared()}, {0.07f, wound}, {0.14f, thrust}, {0.21f, thrust}, {0.33f, Reared()}});
  // The hit is open from 0.08 s, just after the wind-up, to 0.27 s, part of the way back from the
  // thrust that is held from 0.14 to 0.21 s. The event's argument is the hit type's number written
  // as text.
  clip.events = {{0.08f, "OnHitEventStart", std::to_string(static_cast<int>(HitType::HEAD))}, {0.27f, "OnHitEventEnd"}};
  return clip;
}

/// Away from a blow that comes from `degrees` right of straight ahead.
AnimationClip Flinch(const Skeleton& skeleton, float degrees) {
  // A blow from straight ahead gives (-14, 0, 0), which tips the body back. One from 90 degrees to
  // the right gives (0, 0, 14), which rolls it to the left.
  const Vec3 lean = Vec3(-std::cos(degrees * kDegToRad), 0, std::sin(degrees * kDegToRad)) * 14;
  const Pose rest = Pose().Airborne();
  const Pose struck = Pose(rest).Shift({0, -0.06f, 0}).Turn("Hips", lean).Turn("Neck", lean * 2).Turn("Head", lean);
  return PoseClip(skeleton, "Flinch", {{0, rest}, {0.07f, struck}, {0.4f, rest}});
}

/// From a crouch with the head low, as the limp body finds its legs, to standing.
AnimationClip GetUp(const Skeleton& skeleton) {
  const Pose crouched = Pose().Shift({0, -0.32f, -0.05f}).Turn("Neck", {-18, 0, 0}).Turn("Head", {12, 0, 0});
  const Pose rising = Pose().Shift({0, -0.1f, 0}).Turn("Neck", {-6, 0, 0});
  // The clip ends on an empty pose, so the layer adds nothing by the time it hands over to
  // "Standing".
  return PoseClip(skeleton, "Get up", {{0, crouched}, {0.15f, rising}, {kGetUpSeconds, Pose()}});
}

}  // namespace

AnimatorController DeerMoves(const Skeleton& skeleton, bool leads, const Bearing& bearing) {
  AnimatorController moves = Locomotion(skeleton, bearing);

  moves.AdditiveLayer("Kicks");
  moves.State("Calm").To("Kick right").If("IsAttacking").Fade(0.07f);
  for (bool left : {false, true}) {
    StateBuilder kick = moves.State(left ? "Kick left" : "Kick right", Share(Kick(skeleton, left)));
    if (leads) kick.Hook<FootAttackState>(left).Hook<StateGoForward>();
    // While IsAttacking holds at the end of a clip, right and left kicks take turns; otherwise the
    // deer returns to "Calm". Both ways wait for the end, so a kick is not cut short by letting
    // go.
    kick.To(left ? "Kick right" : "Kick left").If("IsAttacking").AtEnd().Fade(0.03f);
    kick.To("Calm").AtEnd().Fade(0.22f);
  }

  moves.AdditiveLayer("Flinches");
  moves.State("Unhurt");
  // There is no index 0. Indices 1 to 4 stand for blows from 30, 90, 150 and 210 degrees to the
  // right, and the negative ones mirror them. Since 210 is the same direction as -150, index 4
  // leans like -3, and -4 like 3.
  for (int index : {-4, -3, -2, -1, 1, 2, 3, 4}) {
    const std::string name = fmt::format("Flinch {}", index);
    moves.State(name, Share(Flinch(skeleton, index * 60 - Sign(index) * 30))).To("Unhurt").AtEnd();
    moves.AnyTo(name).Equals("IDInt", index).On("Damaged").Fade(0.03f);
  }

  if (leads) {
    // Leaving the crouch finishes getting up.
    moves.AdditiveLayer("Getting up");
    moves.State("Standing");
    moves.State("Get up", Share(GetUp(skeleton))).Hook<AnimStateBehavior>().To("Standing").AtEnd().Fade(0.05f);
    moves.AnyTo("Get up").On("GetUp").Fade(0.02f);
  }
  return moves;
}

}  // namespace vandrel
