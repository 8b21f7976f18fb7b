/*
 * Seats a biped on a child object and drives it with a looping sway and a cheer, both blended from
 * `Astride` at different leans.
 */
#include "content/actors/rig/seated.h"

#include "content/actors/rig/pose.h"
#include "engine/animation/animator.h"

namespace vandrel {

namespace {

Pose Astride(const Skeleton& skeleton, float lean) {
  constexpr float kRump = 0.1f;
  // Brings the hips to 0.1 above the origin whatever the figure's size: hips at 0.9 shift by -0.8.
  // The neck and arms subtract the chest's lean, so the gaze stays level as the body sways.
  return Pose()
      .Airborne()
      .Shift(kUp * (kRump - skeleton.At("Hips").y))
      .Turn("Chest", {lean, 0, 0})
      .Turn("Neck", {-lean, 0, 0})
      .Turn("Thigh.*", {-58, 36, 8})
      .Turn("Shin.*", {72, 0, 0})
      .Turn("Arm.*", {-50 - lean, 0, -6})
      .Turn("Forearm.*", {-38, 0, 0});
}

}  // namespace

AnimatorController SeatedMoves(const Skeleton& skeleton) {
  const Pose calm = Astride(skeleton, 8);
  const Pose cheering = Astride(skeleton, -10).Turn("Arm.*", {-95, 25, 0}).Turn("Forearm.*", {25, 0, 0});
  AnimatorController moves;
  // The last key repeats the first, so the loop has no jump.
  moves.State("Sit", Share(PoseClip(skeleton, "Sit", {{0, calm}, {1.2f, Astride(skeleton, 12)}, {2.4f, calm}},
                                    Playback::Loop)));
  moves.Action("Jump",
               Share(PoseClip(skeleton, "Cheer", {{0, calm}, {0.15f, cheering}, {0.55f, cheering}, {0.8f, calm}})));
  return moves;
}

Body AddSeated(Object& parent, std::string name, const BipedLook& look, Vec3 seat) {
  const Body body = Biped(parent.AddChild(std::move(name), seat), look);
  body.Animate("Seated", SeatedMoves);
  return body;
}

}  // namespace vandrel
