/*
 * Builds the two deer of the command battle in code: poses become clips, clips become an animator
 * controller, and AddFighter puts that controller, a shield, trails and particle effects on a
 * body. The combat clips carry timed events by name, some with a number as text: "0" goes with the
 * jab and "1" with the charge, the order in which AddFighter lists the trails. The clips depend on
 * one another's timing, so moving one hit frame changes how that command fares against the rest.
 * Meshes and the shield pieces are found by string keys, which must read the same wherever they
 * are used.
 */
#include "content/scenes/command_battle/fighters.h"

#include "combat/command_battle/big_boss_color_change_state.h"
#include "content/actors/animals/deer.h"
#include "content/actors/rig/gait.h"
#include "content/actors/rig/pose.h"
#include "content/art/effects/particle_kit.h"
#include "content/art/model.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vandrel {
namespace {

constexpr float kShieldRadius = 0.75f;
// Relative to the owner and not to a bone, so the shield holds its place while the body moves
// through its poses.
constexpr Vec3 kShieldPlace{0, 1.25f, 0.55f};

// Serves as the moving idle and, frozen at phase 0, as the pose from which the attack, defend,
// hurt and death clips start. A change here therefore shifts the first frame of those clips too.
void Guard(Pose& pose, float phase) {
  pose.Shift({0, -0.05f + 0.015f * Wave(phase), 0})
      .Turn("Chest", {6, 0, 0})
      .Turn("Arm.*", {-40, 0, 14})
      .Turn("Forearm.*", {-95, 0, 0})
      .Turn("Thigh.L", {-12, 0, 0})
      .Turn("Thigh.R", {10, 0, 0});
}

Pose Guarded() {
  Pose pose;
  Guard(pose, 0);
  return pose;
}

// The hit frames are set so that each command beats its rival's even when that one starts half a second later: the
// rival's animator runs at 0.9, a jab lands at 0.65 s, a charge at 1.3 s, and a shield is up from 0.05 s to 2 s.

/// A quick jab with the right hand.
AnimationClip WeakClip(const Skeleton& skeleton) {
  const Pose cocked = Guarded().Turn("Chest", {0, 25, 0}).Turn("Arm.R", {-20, 0, 30});
  const Pose jab = Pose()
                       .Shift({0, -0.08f, 0.55f})
                       .Turn("Chest", {14, -30, 0})
                       .Turn("Arm.R", {-88, 0, 0})
                       .Turn("Forearm.R", {-5, 0, 0})
                       .Turn("Arm.L", {-40, 0, 14})
                       .Turn("Forearm.L", {-95, 0, 0});
  // The arm is fully out from 0.65 s to 0.95 s, so the check at 0.65 s falls on the first frame of
  // the held jab. Move the key and the event together.
  AnimationClip clip = PoseClip(skeleton, "AttackWeek",
                                {{0, Guarded()}, {0.38f, cocked}, {0.65f, jab}, {0.95f, jab}, {1.4f, Guarded()}});
  // A rival's jab begun half a second late lands at 0.5 + 0.65 / 0.9 = 1.22 s, still ahead of a
  // charge at 1.3 s.
  clip.events = {{0.05f, "SoundDog", "0"},
                 {0.4f, "TrailOn", "0"},
                 {0.5f, "SoundWeekAttack"},
                 {0.65f, "AttackCheck", "0"},
                 {1, "TrailOff", "0"}};
  return clip;
}

/// A charge with the antlers down.
AnimationClip StrongClip(const Skeleton& skeleton) {
  const Pose rear = Pose()
                        .Shift({0, -0.15f, -0.3f})
                        .Turn("Chest", {-25, 0, 0})
                        .Turn("Neck", {-20, 0, 0})
                        .Turn("Arm.*", {-150, 0, 25})
                        .Turn("Thigh.*", {-25, 0, 0});
  // The pitches add up along the spine, 35 + 25 + 30 + 25 = 115 degrees from hips to head, which
  // brings the crown round to the front.
  const Pose ram = Pose()
                       .Shift({0, -0.25f, 0.75f})
                       .Turn("Hips", {35, 0, 0})
                       .Turn("Chest", {25, 0, 0})
                       .Turn("Neck", {30, 0, 0})
                       .Turn("Head", {25, 0, 0})
                       .Turn("Arm.*", {40, 0, 20})
                       .Turn("Thigh.L", {-60, 0, 0})
                       .Turn("Thigh.R", {25, 0, 0});
  // The wind-up is held from 0.8 s to 1.05 s, then the body covers the whole way from z -0.3 to
  // 0.75 in a quarter of a second.
  AnimationClip clip =
      PoseClip(skeleton, "AttackStrong",
               {{0, Guarded()}, {0.8f, rear}, {1.05f, rear}, {1.3f, ram}, {1.7f, ram}, {2.3f, Guarded()}});
  clip.events = {{0.05f, "SoundDog", "1"},
                 {0.9f, "TrailOn", "1"},
                 {1.1f, "SoundStrongAttack"},
                 {1.3f, "AttackCheck", "1"},
                 {1.75f, "TrailOff", "1"}};
  return clip;
}

/// Arms crossed behind the shield.
AnimationClip DefendClip(const Skeleton& skeleton) {
  const Pose braced = Pose()
                          .Shift({0, -0.2f, -0.05f})
                          .Turn("Chest", {12, 0, 0})
                          .Turn("Head", {15, 0, 0})
                          .Turn("Arm.*", {-80, 0, -25})
                          .Turn("Forearm.*", {-70, 0, 0})
                          .Turn("Thigh.*", {-20, 0, 8});
  AnimationClip clip = PoseClip(skeleton, "Defend", {{0, Guarded()}, {0.1f, braced}, {2, braced}, {2.3f, Guarded()}});
  // The shield must outlast a late charge: one begun by the rival half a second later lands at 0.5
  // + 1.3 / 0.9 = 1.94 s, just before the shield drops at 2 s. A rival's shield begun as late is
  // up at 0.5 + 0.05 / 0.9 = 0.56 s, before a jab lands at 0.65 s.
  clip.events = {{0.03f, "SoundDefend"}, {0.05f, "ShiedOn"}, {2, "ShiedOff"}};
  return clip;
}

AnimationClip HurtClip(const Skeleton& skeleton) {
  const Pose reel = Pose()
                        .Shift({0, 0, -0.25f})
                        .Turn("Chest", {-25, 10, 6})
                        .Turn("Neck", {-20, 0, 0})
                        .Turn("Head", {-20, -15, 0})
                        .Turn("Arm.*", {-30, 0, 45});
  return PoseClip(skeleton, "D_Hit", {{0, Guarded()}, {0.08f, reel}, {0.35f, reel}, {0.8f, Guarded()}});
}

AnimationClip DiedClip(const Skeleton& skeleton) {
  const Pose kneel = Pose()
                         .Shift({0, -0.45f, 0.1f})
                         .Turn("Chest", {35, 0, 0})
                         .Turn("Head", {30, 0, 0})
                         .Turn("Arm.*", {10, 0, 10})
                         .Turn("Thigh.*", {-80, 0, 5})
                         .Turn("Shin.*", {100, 0, 0});
  const Pose down = Pose()
                        .Shift({0, -0.75f, 0.1f})
                        .Turn("Hips", {80, 0, 0})
                        .Turn("Arm.*", {-160, 0, 30})
                        .Turn("Thigh.*", {-70, 0, 5})
                        .Turn("Shin.*", {20, 0, 0})
                        .Airborne();
  // Unlike the other clips that start from the guard, this one ends in its last pose, so the loser
  // stays on the ground.
  return PoseClip(skeleton, "Died", {{0, Guarded()}, {0.4f, kneel}, {1.4f, kneel}, {2, down}});
}

/// The winner's jig.
AnimationClip DanceClip(const Skeleton& skeleton) {
  return SampledClip(skeleton, "Dance", 1.2f, [](float phase) {
    // One swing value drives the whole body. At swing 1 the left arm rolls to 40 degrees and the
    // right to 0, and at -1 they trade places; the absolute value lifts the body on both sides of
    // the sway.
    const float swing = Wave(phase);
    return Pose()
        .Shift({0.1f * swing, 0.05f * std::abs(swing), 0})
        .Turn("Chest", {0, 0, 10 * swing})
        .Turn("Arm.L", {-150, 0, 20 + 20 * swing})
        .Turn("Arm.R", {-150, 0, 20 - 20 * swing})
        .Turn("Head", {0, 20 * swing, 0});
  });
}

AnimatorController FighterMoves(const Skeleton& skeleton) {
  AnimatorController moves;
  moves.State("Guard", Share(IdleClip(skeleton, Guard))).Hook<BigBossColorChangeState>();
  moves.Action("AttackWeek", Share(WeakClip(skeleton)));
  moves.Action("AttackStrong", Share(StrongClip(skeleton)));
  moves.Action("Defend", Share(DefendClip(skeleton)));
  moves.Action("D_Hit", Share(HurtClip(skeleton)));
  moves.State("Died", Share(DiedClip(skeleton)));
  // Death and the dance can cut in from any state, and no transition out of either is declared
  // here.
  moves.AnyTo("Died").On("Died").Fade(0.1f);
  moves.State("Dance", Share(DanceClip(skeleton)));
  moves.AnyTo("Dance").On("Dance").Fade(0.2f);
  return moves;
}

Mesh ShieldMesh() {
  Model shield;
  shield.Ball(kZero, {kShieldRadius, kShieldRadius, 0.18f}, Palette::Blue, 10);
  // A ring lies flat when made, so a quarter turn about x stands it upright as the rim of the
  // shield.
  shield.Ring({0, 0, 0.05f}, kShieldRadius, 0.06f, Palette::Ice, 20).Turn({90, 0, 0});
  return shield.Build();
}

Mesh TrailMesh() {
  Model trail;
  // Tapers from 0.14 at the bone to 0.01 behind it. The mesh is white so that the material's
  // colour alone tints it, which lets both fighters share it.
  trail.Tube(kZero, kBack * 0.9f, 0.14f, 0.01f, kWhite, 6);
  return trail.Build();
}

Object& AddTrail(Object& bone, Vec3 place, Color color) {
  Object& trail = bone.AddChild("Trail", place);
  trail.Add<MeshRenderer>(Shared<Mesh>("Command Battle/Trail", TrailMesh), Material::Unlit(color, Blend::Additive));
  // Starts hidden, since the attack clips switch trails on and off by event.
  trail.SetActive(false);
  return trail;
}

// Registered under the path that AddFighter passes to Template::At. The ball has the size of the
// shield's own, so the pieces fill the same outline.
const TemplateRecipe kShieldPieces("Prefabs/Command Battle/Shield Pieces", [](Object& pieces) {
  pieces.Add<MeshRenderer>(Shared<Mesh>("Command Battle/Shield Pieces", [] {
    Model shield;
    shield.Ball(kZero, {kShieldRadius, kShieldRadius, 0.18f}, Palette::Ice, 10);
    return shield.Build();
  }));
});

}  // namespace

BipedLook DeerFighterLook() {
  BipedLook look = UprightDeerLook();
  look.name = "Deer Fighter";
  return look;
}

// Changes just the name and the colours of the upright deer, so the same moves fit both fighters.
BipedLook FutureDeerFighterLook() {
  BipedLook look = UprightDeerLook();
  look.name = "Future Deer Fighter";
  look.skin = Palette::Slate;
  look.belly = Palette::Ice;
  look.shirt = Palette::Navy;
  look.trousers = Palette::Charcoal;
  look.forearms = Palette::Cyan;
  return look;
}

BigBossFighter& AddFighter(Object& owner, bool isPlayer) {
  // The body comes first, because the animator, the skin and the bones that carry the trails are
  // taken from it.
  const Body body = Biped(owner, isPlayer ? DeerFighterLook() : FutureDeerFighterLook());
  body.Animate("Command Battle", FighterMoves);
  auto& fighter = owner.Add<BigBossFighter>();
  fighter.isPlayer = isPlayer;
  fighter.animator = body.animator;
  fighter.skin = body.skin;
  const Color glow = isPlayer ? Palette::Gold : Palette::Cyan;
  // The order matters: the hand is entry 0, as in the jab's trail events, and the head is entry 1,
  // as in the charge's.
  fighter.Trails = {AddTrail(body.Bone("Hand.R"), kZero, glow), AddTrail(body.Bone("Head"), {0, 0.25f, 0}, glow)};

  Object& shield = owner.AddChild("Shield", kShieldPlace);
  shield.Add<MeshRenderer>(Shared<Mesh>("Command Battle/Shield", ShieldMesh),
                           Material::Unlit(kWhite.WithAlpha(0.7f), Blend::Additive));
  fighter.shield = shield;
  fighter.shieldBreakOriginal = Template::At("Prefabs/Command Battle/Shield Pieces");
  fighter.blue = Palette::Sky;

  // The shell reaches 0.18 in front of its centre, so an offset of 0.2 puts the sparks just clear
  // of its face.
  Object& sparks = owner.AddChild("Shield Sparks", kShieldPlace + kForward * 0.2f);
  fighter.shieldHitEffect = Fx::Sparks(sparks, Palette::Sky, 0.5f, 30);
  Object& hit = owner.AddChild("Hit Burst", {0, 1.3f, 0.2f});
  fighter.hitEffect = Fx::Sparks(hit, Palette::Orange, 0.7f, 40);
  return fighter;
}

}  // namespace vandrel
