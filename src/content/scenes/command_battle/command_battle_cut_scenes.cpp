// The command battle's story: the future deer lands, the two square up, and the loser kneels before a choice.
// Shooting it leaves the deer alone above the city while the credits roll; sparing it lifts them both to space.

#include "content/art/effects/particle_kit.h"
#include "content/art/model.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/scenes/command_battle/command_battle.h"
#include "content/scenes/command_battle/fighters.h"
#include "engine/render/mesh_renderer.h"
#include "framework/ui/bgm_manager.h"

namespace vandrel {
namespace {

// End's first two shots take 3 s each and its last takes the rest, 9 - 6 = 3. The choice is
// signalled at 8.4, so a shorter total than that would leave the signal beyond the last shot.
constexpr float kEndSeconds = 9;
// Shot's first five shots add up to 50 s and a sixth fills the gap up to this time, so it has to
// stay above 50; at 60 the filler would last 10 s.
constexpr float kCreditsStart = BigBossFighterManager::kShotCreditsTime;
/// Where the deer stands to aim at its kneeling rival.
constexpr Vec3 kAimFrom = kEnemyCorner + Vec3(-5, 0, -0.6f);
/// Where the deer waits before it walks into its corner.
constexpr Vec3 kDeerEntrance = kPlayerCorner + Vec3(-9, 0, -3);

void Pistol(Model& pistol) {
  pistol.Box({0, 0.03f, 0.08f}, {0.05f, 0.06f, 0.22f}, Palette::Charcoal, 0.01f);
  pistol.Box({0, -0.04f, 0.02f}, {0.045f, 0.11f, 0.06f}, Palette::DarkBrown, 0.01f).Turn({-12, 0, 0});
  pistol.Tube({0, 0.035f, 0.19f}, {0, 0.035f, 0.24f}, 0.015f, 0.015f, Palette::Grey);
}

/// A pistol in the right hand, hidden until shown.
Object& ArmWithPistol(const Body& body) {
  Object& pistol = AddStageProp(body.Bone("Hand.R"), "Pistol", {0, -0.08f, 0.04f}, Pistol);
  pistol.SetLocalEulerAngles({90, 0, 0});
  pistol.SetActive(false);
  return pistol;
}

// The two actors of one stage. The deer keeps its Body as well, since the pistol and the muzzle
// hang on its bones; the rival is only moved and posed.
struct Cast {
  Object& deer;
  Body deerBody;
  Object& rival;
};

// Puts a new pair into the stage with the fight's corners, scales and facings. Each stage has its
// own pair, so a builder must first set them to where the scene before left them.
Cast AddCast(Object& stage) {
  SetStage(stage, Sites::kArenaFloor, 40);
  const Body deer = AddActor(stage, DeerFighterLook(), kPlayerCorner, 90, kPlayerScale);
  Object& rival = AddActor(stage, FutureDeerFighterLook(), kEnemyCorner, -90, kEnemyScale).owner;
  return {deer.owner, deer, rival};
}

/// The deer waits alone in the ring; the future deer drops out of the dusk onto it.
void Intro1(Object& stage, Storyboard& board) {
  const Cast cast = AddCast(stage);
  Object& dust = stage.AddChild("Dust", kEnemyCorner);
  Fx::Puffs(dust, Palette::Sand, 4, 24);
  Fx::Shockwave(dust, Palette::Cyan, 14);
  dust.SetActive(false);
  cast.rival.SetLocalPosition(kEnemyCorner + kUp * 40);
  // Where the next cut-scene walks it from.
  cast.deer.SetLocalPosition(kDeerEntrance);

  // Shots follow one another, and Later moves the cue time on from the start of the current shot,
  // adding up within it. The second shot begins at 3.5 s with the leap; the fall ends 1.6 later,
  // at 5.1, when dust, shake and impact come together, and the cut follows at 5.7. If the fall's
  // length changes, the Later after it must change too.
  board
      .Shot(3.5f, {.from = {-34, 16, -44},
                   .to = {{-20, 5, -16}},
                   .look = kDeerEntrance + kUp * 2.5f,
                   .lookTo = {kDeerEntrance + Vec3(4, 5, 1)},
                   .fieldOfView = 45})
      .Sound(AudioClip::At("Audio/Ambience/Wind"))
      .Later(2.6f)
      .Play(cast.deer, "Startle")
      .Shot(2.2f, {.from = kDeerEntrance + Vec3(-4, 1.5f, -6),
                   .subject = cast.rival,
                   .look = kUp * 3,
                   .fieldOfView = 24,
                   .zoomTo = 40})
      .Play(cast.rival, "Leap")
      .Move(cast.rival, kEnemyCorner, 1.6f, Ease::InQuad)
      .Later(1.6f)
      .Show(dust)
      .Shake({.strength = 0.8f, .seconds = 0.6f})
      .Sound(AudioClip::At("Audio/Hits/HeavyImpact"))
      .Play(cast.rival, "Move")
      .Shot(3, {.from = kEnemyCorner + Vec3(-7, 3, -6),
                .to = {kEnemyCorner + Vec3(-6, 4, -5)},
                .subject = cast.rival,
                .look = kUp * 4.6f,
                .fieldOfView = 40})
      .Later(0.8f)
      .Play(cast.rival, "Bellow")
      .Sound(AudioClip::At("Audio/Voices/Deer/Call"), 1, 0.7f);
}

/// The deer walks into its corner and the two take each other's measure.
void Intro2(Object& stage, Storyboard& board) {
  const Cast cast = AddCast(stage);
  // Picks up where Intro1 left the deer.
  cast.deer.SetLocalPosition(kDeerEntrance);
  // The walk and the Later after it are both 2.6 s, so the turn to face the rival starts on
  // arrival and ends at 2.9, just before the cut at 3. The rival's close-up is aimed a unit higher
  // than the deer's because it is the larger of the two.
  board.Shot(3, {.from = {-2, 1.5f, -12}, .to = {{-4, 2.5f, -10}}, .subject = cast.deer, .look = kUp * 3.5f})
      .Walk(cast.deer, kPlayerCorner, 2.6f)
      .Later(2.6f)
      .Rotate(cast.deer, {0, 90, 0}, 0.3f)
      .Shot(1.6f, {.from = kPlayerCorner + Vec3(2.5f, 4, -4), .look = kPlayerCorner + kUp * 3.8f, .fieldOfView = 35})
      .Play(cast.deer, "Bellow")
      .Sound(AudioClip::At("Audio/Voices/Deer/Attack"))
      .Shot(1.6f, {.from = kEnemyCorner + Vec3(-3, 5, -4.5f), .look = kEnemyCorner + kUp * 4.8f, .fieldOfView = 35})
      .Play(cast.rival, "Bellow")
      .Sound(AudioClip::At("Audio/Voices/Deer/Attack"), 1, 0.75f)
      .Shot(1.5f, {.from = {0.5f, 3, -24}, .to = {{0.5f, 5.5f, -19}}, .look = {0.5f, 4.2f, 0}, .fieldOfView = 50})
      .Sound(AudioClip::At("Audio/UI/Alarm"));
}

/// The future deer sinks to its knees; the deer draws a pistol. The choice comes up as it ends.
void End(Ref<BigBossFighterManager> battle, Object& stage, Storyboard& board) {
  const Cast cast = AddCast(stage);
  // Starts at x = -6.2, to leave room for the walk up to kAimFrom at x = -2.4.
  cast.deer.SetLocalPosition(kPlayerCorner + kLeft * 4);
  Object& pistol = ArmWithPistol(cast.deerBody);
  // From 1 s to 2.4 the rival sinks 0.6 and tilts 16 degrees. The deer walks from 3 s to 5.6 and
  // aims after the cut at 6. The choice opens at 8.4, shortly before the end. Its signal copies
  // the Ref, because the parameter is gone by the time the storyboard plays.
  board
      .Shot(3, {.from = kEnemyCorner + Vec3(-6, 2.5f, -7),
                .to = {kEnemyCorner + Vec3(-5, 2, -6)},
                .subject = cast.rival,
                .look = kUp * 3,
                .fieldOfView = 42})
      .Play(cast.rival, "Startle")
      .Sound(AudioClip::At("Audio/Voices/Deer/Hurt2"), 1, 0.7f)
      .Later(1)
      .Play(cast.rival, "Doze")
      .Move(cast.rival, kEnemyCorner + kDown * 0.6f, 1.4f)
      .Rotate(cast.rival, {16, -90, 0}, 1.4f)
      .Shot(3, {.from = {-1, 2.5f, -9}, .to = {{0, 3, -8}}, .subject = cast.deer, .look = kUp * 3})
      .Walk(cast.deer, kAimFrom, 2.6f)
      .Later(2.8f)
      .Shot(kEndSeconds - 6, {.from = kEnemyCorner + Vec3(-7, 4, 3),
                              .look = kEnemyCorner + Vec3(-1.5f, 3, 0),
                              .fieldOfView = 38,
                              .zoomTo = 30})
      .Show(pistol)
      .Play(cast.deer, "Aim")
      .Sound(AudioClip::At("Audio/Actions/Equip"))
      .Later(2.4f)
      .Signal([battle] { battle->Choice_Open(); });
}

/// One shot, and a long dusk alone. The credits begin over the city.
void Shot(Ref<CreditScroller2> credits, Object& stage, Storyboard& board) {
  // Lives on the stage, so the reference that the StopBGM signal keeps doesn't end with this
  // function.
  auto& music = stage.Add<PlayableBGMController>();
  const Cast cast = AddCast(stage);
  Object& pistol = ArmWithPistol(cast.deerBody);
  const Vec3 aimFrom = kAimFrom;
  // About 12 from the arena's centre, just past the ring's 11.6. The walk there is some 10.8 units
  // over 11 s, a slow pace of about one a second.
  const Vec3 edge{-9, 0.3f, 8};
  cast.deer.SetLocalPosition(aimFrom);
  // The kneeling pose that End finished on, repeated by hand: 0.6 down and tilted 16 degrees. If
  // End changes, this and DontShot have to follow.
  cast.rival.SetLocalPosition(kEnemyCorner + kDown * 0.6f);
  cast.rival.SetLocalEulerAngles({16, -90, 0});
  Object& muzzle = cast.deerBody.Bone("Hand.R").AddChild("Muzzle", {0, -0.1f, 0.3f});
  Fx::Flash(muzzle, Palette::Yellow, 1.2f);
  Fx::Sparks(muzzle, Palette::Orange, 0.3f, 20);
  muzzle.SetActive(false);

  // The gun fires at 3.6 s and the flash is over at 3.9, before the cut at 4. The rival topples
  // for 2.5 s, and the thud comes with the end of its fall at 6.5. From 12 s the view is on the
  // deer: pistol away at 14, startled at 18, walking from 22 to 33. After the filler shot, At sets
  // the cue to the credits' time itself, and the last shot runs 60 s under the roll.
  board.Cast(cast.rival)
      .Play(cast.rival, "Doze")
      .Play(cast.deer, "Aim")
      .Show(pistol)
      .Shot(4, {.from = aimFrom + Vec3(-1.6f, 4.4f, -2.2f),
                .look = kEnemyCorner + kUp * 2.5f,
                .fieldOfView = 30,
                .zoomTo = 24})
      .Sound(AudioClip::At("Audio/Ambience/Wind"), 0.6f)
      .Later(3.6f)
      .Show(muzzle, 0.3f)
      .Sound(AudioClip::At("Audio/Guns/DesertEagle"))
      .Shake({.strength = 0.6f, .seconds = 0.4f})
      .Signal([&music] { music.StopBGM(); })
      .Shot(8, {.from = kEnemyCorner + Vec3(-5, 1.5f, -6),
                .to = {kEnemyCorner + Vec3(-2, 2.5f, -7)},
                .look = kEnemyCorner + kUp * 1.5f,
                .fieldOfView = 45})
      .Rotate(cast.rival, {80, -90, 0}, 2.5f, Ease::InQuad)
      .Move(cast.rival, kEnemyCorner + kDown * 0.2f, 2.5f)
      .Later(2.5f)
      .Sound(AudioClip::At("Audio/Hits/Body"))
      .Shake()
      .Shot(10, {.from = aimFrom + Vec3(4, 3.5f, -4),
                 .to = {aimFrom + Vec3(3, 4, -6)},
                 .subject = cast.deer,
                 .look = kUp * 3.8f,
                 .fieldOfView = 35})
      .Later(2)
      .Hide(pistol)
      .Play(cast.deer, "Move")
      .Later(4)
      .Play(cast.deer, "Startle")
      .Shot(13, {.from = {6, 6, -18}, .to = {{-2, 8, -22}}, .subject = cast.deer, .look = kUp * 3, .fieldOfView = 40})
      .Walk(cast.deer, edge, 11)
      .Shot(
          15,
          {.from = edge + Vec3(3, 7, -8), .to = {edge + Vec3(-3, 14, -12)}, .look = edge + kUp * 2, .fieldOfView = 45})
      .Play(cast.deer, "Doze")
      .Sound(AudioClip::At("Audio/Ambience/Wind"), 0.5f)
      .Shot(kCreditsStart - 50, {.from = edge + Vec3(30, 40, -60),
                                 .to = {edge + Vec3(20, 55, -80)},
                                 .look = edge + kUp * 2,
                                 .fieldOfView = 40})
      .At(kCreditsStart)
      .Signal([credits] {
        credits->StartCredit();
        credits->PlayBGM();
      })
      .Shot(60, {.from = edge + Vec3(14, 9, 10),
                 .to = {edge + Vec3(-16, 12, 14)},
                 .look = edge + kUp * 2.5f,
                 .fieldOfView = 50});
}

/// The deer lowers the pistol and offers a hand. A column of light lifts them both.
void DontShot(Object& stage, Storyboard& board) {
  const Cast cast = AddCast(stage);
  Object& pistol = ArmWithPistol(cast.deerBody);
  const Vec3 aimFrom = kAimFrom;
  cast.deer.SetLocalPosition(aimFrom);
  cast.rival.SetLocalPosition(kEnemyCorner + kDown * 0.6f);
  cast.rival.SetLocalEulerAngles({16, -90, 0});
  // The column stands between the two, at x = 1. A radius of 4.5 covers x from -3.5 to 5.5, which
  // takes in the deer at -2.4 and the rival at 2.6. Its height of 200 is well over the 70 that
  // they rise.
  Object& light = AddStageProp(stage, "Lift", kEnemyCorner + kLeft * 1.6f, [](Model& beam) {
    beam.Tube(kZero, kUp * 200, 4.5f, 4.5f, Palette::Ice.WithAlpha(0.35f), 16);
    beam.Tube(kZero, kUp * 200, 2.5f, 2.5f, kWhite, 12);
  });
  // Additive, so the beam brightens what is behind it and the pair can still be seen inside.
  light.Get<MeshRenderer>()->SetMaterial(Material::Unlit(kWhite, Blend::Additive));
  light.SetActive(false);

  // The offer begins at 1.6 s and the pistol vanishes at 2.2, so the hand is empty before the cut
  // at 3. The rival rises from 3.8 to 5.3 and salutes at 5.4. The beam comes on at 6.5; both leap
  // at 7.7 and climb for 4 s, which ends at 11.7, inside the scene's 12 s.
  board.Cast(cast.rival)
      .Play(cast.rival, "Doze")
      .Play(cast.deer, "Aim")
      .Show(pistol, 2.2f)
      .Shot(3, {.from = aimFrom + Vec3(-2, 4.2f, -3), .look = kEnemyCorner + kUp * 2.5f, .fieldOfView = 32})
      .Later(1.6f)
      .Play(cast.deer, "Offer")
      .Shot(3.5f, {.from = kEnemyCorner + Vec3(-2, 2, -7), .look = kEnemyCorner + Vec3(-1.5f, 3, 0)})
      .Later(0.8f)
      .Play(cast.rival, "Move")
      .Move(cast.rival, kEnemyCorner, 1.5f)
      .Later(1.6f)
      .Play(cast.rival, "Salute")
      .Shot(
          5.5f,
          {.from = {-4, 3, -26}, .look = kEnemyCorner + kUp * 5, .lookTo = kEnemyCorner + kUp * 60, .fieldOfView = 55})
      .Show(light)
      .Sound(AudioClip::At("Audio/Actions/Warp"))
      .Later(1.2f)
      .Play(cast.deer, "Leap")
      .Play(cast.rival, "Leap")
      .Move(cast.deer, aimFrom + kUp * 70, 4, Ease::InQuad)
      .Move(cast.rival, kEnemyCorner + kUp * 70, 4, Ease::InQuad)
      .Shake();
}

}  // namespace

void AddCommandBattleCutScenes(BigBossFighterManager& battle, CreditScroller2& credits) {
  battle.intro1 = AddCutSceneStage("Intro 1", Intro1);
  battle.intro2 = AddCutSceneStage("Intro 2", Intro2);
  // End and Shot take one argument more than the other builders, so a lambda binds it, held as a
  // Ref.
  battle.end =
      AddCutSceneStage("End", [battle = Ref(battle)](Object& stage, Storyboard& board) { End(battle, stage, board); });
  battle.shot = AddCutSceneStage(
      "Shot", [credits = Ref(credits)](Object& stage, Storyboard& board) { Shot(credits, stage, board); });
  battle.dontShot = AddCutSceneStage("Don't Shot", DontShot);
}

}  // namespace vandrel
