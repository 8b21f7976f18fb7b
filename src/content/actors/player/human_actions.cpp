/*
 * Builds the clips for what a human does with the arms and wires them into two animator layers,
 * one for carrying and one for actions. Each blow starts as a few poses, is turned into a clip and
 * is given a pair of events that open and close its hit. AddActionLayers then makes states of the
 * clips and joins them by transitions on "Holding", "IsAttacking" and the triggers. States that
 * strike also carry BlowState, so leaving one early still closes the hit.
 */
#include "combat/civilians/v_civil_checker.h"
#include "combat/hit_collider.h"
#include "content/actors/player/human_moves.h"
#include "engine/animation/animator.h"
#include "packages/animal/animal_sounds.h"

namespace vandrel {
namespace {

/// Ends a blow whose clip is cut short.
class BlowState : public StateHook {
  // Runs on every exit, so it may follow an end event that the clip has already sent. The
  // animator's object must hold a Fighter, since the result is used unchecked.
  void OnStateExit(Animator& animator) const override { animator.object.Get<Fighter>()->OnHitEventEnd(); }
};

/// Poses made from this leave the legs to the layers below.
Pose Arms() { return Pose().Airborne(); }

// Emptying the position track of the hips lets the layers below keep their height. The rotation
// track stays, which Whirl needs for its turn.
AnimationClip UpperBody(AnimationClip clip) {
  clip.Bone("Hips").position = {};
  return clip;
}

/// A state for a blow, which is struck from a fighter's stance when standing, and by the upper body alone on the run.
StateBuilder AddBlow(AnimatorController& moves, std::string name, const Skeleton& skeleton, const AnimationClip& clip) {
  const Pose stance = Pose()
                          .Shift(kDown * 0.14f)
                          .Reach("Foot.L", {-0.2f, 0.08f, 0.3f})
                          .Reach("Foot.R", {0.22f, 0.08f, -0.3f}, {0, 40, 0});
  AnimationClip planted = clip;
  // Stance tracks replace the blow's own for the same bones, and the other bones keep the blow.
  for (const auto& track : PoseClip(skeleton, "Stance", {{0, stance}}).bones) planted.Bone(track.bone) = track;
  // Both ends of the blend hold the blow's events, as `planted` is a copy, so Strike must be
  // applied to the clip before it comes here.
  return moves.Blend(std::move(name), "Forward", {{0, Share(planted)}, {0.25f, Share(clip)}}).Hook<BlowState>();
}

// Times are seconds into the clip, with `from` before `to`. The blow travels as its number in
// text, since that is what the event's parameter holds.
void Strike(AnimationClip& clip, HitType blow, float from, float to) {
  clip.events.push_back({from, "OnHitEventStart", std::to_string(static_cast<int>(blow))});
  clip.events.push_back({to, "OnHitEventEnd"});
}

/// The right hand at `point`, with what it holds tipped and turned by `pitch` and `yaw`.
Pose Wield(Vec3 point, float pitch, float yaw, Vec3 chest = {}) {
  // The head turns back by 0.7 of the chest's turn to keep the face near the target: a chest yaw
  // of -32 gives a head yaw of 22.4.
  return Arms().Turn("Chest", chest).Turn("Head", -chest * 0.7f).Reach("Hand.R", point, {pitch, yaw, 0});
}

// Shared by the carrying state and both ends of Slash, so that a cut starts and finishes where the
// sword is carried.
Pose Carrying() { return Wield({0.1f, 1.12f, 0.42f}, -55, 0); }

AnimationClip PunchRush(const Skeleton& skeleton) {
  constexpr float kJab = 0.12f;
  const Pose jab =
      Wield({0.08f, 1.38f, 0.8f}, -90, 0, {12, -32, 0}).Reach("Hand.L", {-0.24f, 1.25f, 0.12f}, {-110, 0, 0});
  // The last key repeats the first, so the 0.24 s loop closes without a jump.
  AnimationClip clip = PoseClip(skeleton, "Rush", {{0, jab}, {kJab, jab.Mirrored()}, {2 * kJab, jab}}, Playback::Loop);
  // One hit for each fist: 0.01 to 0.084 s and 0.13 to 0.204 s. The gap ends the first hit before
  // the next begins.
  for (float start : {0.f, kJab}) Strike(clip, HumanBlow::Rush, start + 0.01f, start + kJab * 0.7f);
  return UpperBody(clip);
}

AnimationClip PunchFinish(const Skeleton& skeleton) {
  const Pose wound = Wield({0.42f, 1.25f, -0.35f}, -80, 0, {-8, 55, 0}).Turn("Arm.L", {-80, 0, -20});
  const Pose thrown = Wield({0, 1.4f, 0.95f}, -95, 0, {24, -55, 0}).Turn("Arm.L", {50, 0, -25});
  // Each pose is keyed twice to hold it: wound up until 0.2 s, thrown within 0.08 s, then still
  // until 0.6 s. The hit opens at 0.24 s, half way through the throw.
  AnimationClip clip = PoseClip(skeleton, "Finish", {{0, wound}, {0.2f, wound}, {0.28f, thrown}, {0.6f, thrown}});
  Strike(clip, HumanBlow::Finish, 0.24f, 0.38f);
  return UpperBody(clip);
}

/// From over the right shoulder down to the left.
AnimationClip Slash(const Skeleton& skeleton) {
  const Pose cut = Wield({-0.3f, 1, 0.3f}, 25, -85, {25, -50, 0});
  AnimationClip clip = PoseClip(skeleton, "Slash",
                                {{0, Carrying()},
                                 {0.1f, Wield({0.25f, 1.65f, 0.15f}, -125, 35, {-10, 35, 0})},
                                 {0.17f, Wield({0.05f, 1.3f, 0.6f}, -15, 0, {12, -5, 0})},
                                 {0.24f, cut},
                                 {0.45f, cut},
                                 {0.7f, Carrying()}});
  Strike(clip, HumanBlow::Katana, 0.12f, 0.3f);
  return UpperBody(clip);
}

/// A whole turn with the blade held out.
AnimationClip Whirl(const Skeleton& skeleton) {
  // The turn runs from phase 0.1 to 0.85, which is 0.06 to 0.51 s of the 0.6 s clip, and the hit
  // at 0.12 to 0.45 s lies inside it. A full 360 degrees ends facing the way it began.
  const auto poseAt = [](float phase) {
    return Arms()
        .Turn("Hips", {0, -360 * SmoothStep(0, 1, InverseLerp(0.1f, 0.85f, phase)), 0})
        .Turn("Arm.*", {0, 0, 80})
        .Turn("Hand.R", {80, 0, 0});
  };
  AnimationClip clip = SampledClip(skeleton, "Whirl", 0.6f, poseAt, Playback::Once);
  Strike(clip, HumanBlow::Lightsaber, 0.12f, 0.45f);
  return UpperBody(clip);
}

AnimationClip Greet(const Skeleton& skeleton) {
  const auto poseAt = [](float phase) {
    return Arms()
        .Turn("Chest", {0, 0, 6})
        .Turn("Head", {0, 0, -12})
        .Turn("Arm.R", {-15, 0, 125})
        .Turn("Forearm.R", {0, 0, 40 + 30 * Wave(3 * phase)})
        .Reach("Hand.L", {-0.22f, 0.98f, 0.04f});
  };
  return UpperBody(SampledClip(skeleton, "Greet", 1.3f, poseAt, Playback::Once));
}

/// Points at the sky and at the floor, and changes hands half way.
AnimationClip Dance(const Skeleton& skeleton) {
  constexpr float kBeat = 0.4f;
  // The left hand's target drops with the hips to stay on them: a dip of 0.24 puts it at 0.74.
  const auto stance = [](float dip, float sway) {
    return Pose()
        .Shift(kDown * dip)
        .Turn("Hips", {0, sway, -sway})
        .Turn("Chest", {0, -sway, 1.6f * sway})
        .Reach("Foot.*", {0.24f, 0.08f, 0}, {0, 20, 0})
        .Reach("Hand.L", {-0.22f, 0.98f - dip, 0.04f});
  };
  const Pose up = stance(0.06f, 12).Reach("Hand.R", {0.55f, 1.9f, 0.15f}, {0, 0, 150}).Turn("Head", {-25, 30, 0});
  const Pose down = stance(0.24f, -12).Reach("Hand.R", {-0.2f, 0.7f, 0.3f}).Turn("Head", {20, -25, 0});
  std::vector<KeyPose> keys;
  // Nine keys span 3.2 s. Even beats point down and odd ones up, and from beat 4 on the poses are
  // mirrored.
  for (int beat = 0; beat <= 8; ++beat) {
    const Pose& pose = beat % 2 ? up : down;
    keys.push_back({beat * kBeat, beat < 4 ? pose : pose.Mirrored()});
  }
  // Not passed through UpperBody, because the dip of the hips and the feet belong to the dance.
  return PoseClip(skeleton, "Dance", keys);
}

}  // namespace

void AddActionLayers(AnimatorController& moves, const Skeleton& skeleton) {
  moves.Layer("Carrying");
  moves.State("Empty-handed").To("Carrying").If("Holding");
  // Two equal keys a second apart make a still pose.
  moves.State("Carrying", Share(UpperBody(PoseClip(skeleton, "Carry", {{0, Carrying()}, {1, Carrying()}}))))
      .To("Empty-handed")
      .Unless("Holding");

  const AudioClipPtr swish = AudioClip::At("Audio/Hits/Swing");
  moves.Layer("Actions");
  // Targets are given by name and may be added later, as "Punch rush" is just below.
  moves.State("Calm").Hook<VHumanBehaviour>().To("Punch rush").If("IsAttacking").Fade(0.05f);
  // No fade, so a change of state cuts off whatever action is playing.
  moves.AnyTo("Calm").On("VStateChanged").Fade(0);
  StateBuilder rush = AddBlow(moves, "Punch rush", skeleton, PunchRush(skeleton)).Hook<StateSound>(swish);
  // The rush loops while "IsAttacking" holds. Once it is released, the current loop plays out and
  // leads to the finish, not straight to "Calm".
  rush.To("Punch finish").Unless("IsAttacking").AtEnd().Fade(0.12f);
  AddBlow(moves, "Punch finish", skeleton, PunchFinish(skeleton)).Hook<StateSound>(swish).To("Calm").AtEnd();
  AddBlow(moves, "Sword", skeleton, Slash(skeleton)).To("Calm").AtEnd();
  moves.AnyTo("Sword").On("Sword").Fade(0.06f);
  // Made without AddBlow, so there is no planted stance and BlowState has to be hooked here.
  moves.Action("Lightsaber", Share(Whirl(skeleton))).Hook<BlowState>();
  moves.Action("Greet", Share(Greet(skeleton)));
  moves.Action("Dance", Share(Dance(skeleton)));
}

}  // namespace vandrel
