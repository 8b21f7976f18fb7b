/*
 * Shows the Normal era's police answering levels D to A, with a larger force at each level. Every
 * level places the stage on the same avenue, creates its cast and then queues shots and actions
 * against one clock. `At` sets that clock to a time from the start of the cut-scene and `Later`
 * adds to it, so many times in the code depend on the summed lengths of the shots before them.
 */
#include "content/actors/enemies/beast_looks.h"
#include "content/actors/enemies/police_looks.h"
#include "content/art/props/yard_props.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/wreckable.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace vandrel {
namespace {

using namespace Palette;

/// The avenue beside the town hall. The police come down it along the stage's +z, toward the plaza.
constexpr Site kAvenue = Sites::OnRoad(-30, 58, 180);
constexpr float kAvenueReach = 45;
constexpr float kGiantScale = 3, kElephantScale = 2;

AudioClipPtr Clip(const std::string& path) { return AudioClip::At("Audio/" + path); }

Object& AddSheep(Object& stage, Vec3 position, float yaw = 0) {
  return AddActor(stage, SheepOfficerLook(), position, yaw).owner;
}

/// Up in a fright, and down again.
void Jolt(Storyboard& board, Object& actor, float height, const std::string& then) {
  // Kept so that the board can return to it: the caller goes on from the start of the jolt, not
  // from its end.
  const float start = board.Mark();
  // Leaping to its own position sends the actor straight up. The position is read while the script
  // runs, so this suits an actor that has not been walked elsewhere on the board.
  board.Play(actor, "Startle", 0.05f).Leap(actor, actor.LocalPosition(), height, 0.45f);
  board.Later(0.45f).Play(actor, then, 0.1f).At(start);
}

void Telephone(Model& phone) {
  phone.Taper(kUp * 0.09f, {0.42f, 0.18f, 0.36f}, {0.7f, 0.6f}, Red);
  phone.Tube({0, 0.1f, 0.13f}, {0, 0.12f, 0.17f}, 0.09f, 0.09f, White, 8);
  phone.Box(kUp * 0.27f, {0.46f, 0.06f, 0.09f}, Red, 0.02f);
  phone.Ball({0.22f, 0.23f, 0}, 0.08f, Red, 6).Mirror();
}

void Desk(Model& desk) {
  // The top's upper face is at 0.84, the height at which `LevelD` sets the telephone. The legs are
  // 0.76 tall and meet its underside.
  desk.Box(kUp * 0.8f, {0.9f, 0.08f, 0.7f}, Brown, 0.02f);
  desk.Box({0.37f, 0.38f, -0.27f}, {0.07f, 0.76f, 0.07f}, DarkBrown).Repeat(2, kForward * 0.54f).Mirror();
}

/// The telephone wakes the sheep on duty, and the flock comes over the barrier as if it were being counted.
void LevelD(Object& stage, Storyboard& board) {
  SetStage(stage, kAvenue, kAvenueReach);
  Object& sentry = AddSheep(stage, {2.6f, 0, 1}, -15);
  AddStageProp(stage, "Desk", {3.6f, 0, 1.3f}, Desk);
  Object& phone = AddStageProp(stage, "Telephone", {3.6f, 0.84f, 1.3f}, Telephone);
  stage.AddChild("Barrier").Add<MeshRenderer>(RoadBarrier()->mesh, CityMaterial());

  board.Shot(3, {.from = {2.2f, 1.3f, 5.4f}, .to = {{2.6f, 1.3f, 4.3f}}, .look = {3, 1.15f, 1}, .fieldOfView = 45});
  board.Play(sentry, "Doze", 0).At(0.7f).Sound(Clip("UI/Alarm"));
  // Eight hops of 0.13 seconds, one every 0.14, so each ends before the next begins. The tilt
  // alternates between -14 and 14 degrees, and the last hop sets the telephone upright.
  for (int ring = 0; ring < 8; ++ring) {
    board.At(0.7f + 0.14f * ring).Leap(phone, phone.LocalPosition(), 0.12f, 0.13f);
    board.Rotate(phone, {0, 0, ring == 7 ? 0 : ring % 2 ? 14 : -14}, 0.13f);
  }
  Jolt(board.At(1.7f).Sound(Clip("Voices/Sheep/Hurt1")), sentry, 0.6f, "Salute");

  board.Shot(3.8f, {.from = {-3.6f, 0.6f, 6.5f}, .to = {{-3.9f, 0.9f, 5}}, .look = {0.6f, 1.3f, 0}});
  constexpr float kPace = 6, kTakeOff = 1.6f;
  for (int i = 0; i < 5; ++i) {
    // All the sheep start running at 3 seconds and at the same pace; those with a longer run-up
    // start further back. The first runs 1.8 units and jumps at 3.3, the last runs 16.2 and jumps
    // at 5.7.
    const float runUp = 0.3f + 0.6f * i, lane = i % 2 ? -0.4f : 0.4f;
    Object& sheep = AddSheep(stage, {lane, 0, -kTakeOff - kPace * runUp});
    board.At(3).Show(sheep).Walk(sheep, {lane, 0, -kTakeOff}, runUp).Later(runUp);
    board.Play(sheep, "Leap", 0.08f).Leap(sheep, {lane, 0, kTakeOff}, 1.3f, 0.55f);
    board.Sound(Clip("Voices/Sheep/Call"), 0.8f, 0.9f + 0.08f * i).Later(0.55f);
    // The time left until the shot ends at 3 + 3.8 seconds. The fifth sheep lands at 6.25 and has
    // 0.55 left; a sixth at this spacing would land at 6.85 and make it negative.
    const float left = 6.8f - board.Mark();
    board.Play(sheep, "Move", 0.08f).Walk(sheep, {lane, 0, kTakeOff + kPace * left}, left);
  }
}

/// The patrol bears race up and skid to a halt; the rabbits drop in between them, guns drawn.
void LevelC(Object& stage, Storyboard& board) {
  SetStage(stage, kAvenue, kAvenueReach);
  board.Shot(3.2f,
             {.from = {0.3f, 0.5f, -3}, .to = {{0.3f, 0.7f, 7.5f}}, .look = {0, 1.4f, -20}, .lookTo = {{0, 1.2f, -3}}});
  board.Loop(Clip("Vehicles/Siren"), 4);
  for (const float lane : {-3.2f, 0.f, 3.2f}) {
    const float stop = lane == 0 ? -3.5f : -1.5f;
    Object& bear = AddActor(stage, PatrolBearLook(), {lane, 0, stop - 24}).owner;
    // 22 units in 2.3 seconds at a run; the last 2 are a slide with a slowing ease. The skid and
    // roar queued after this loop repeat the times 2.3 and 2.7, so they have to change along with
    // it.
    board.At(0).Walk(bear, {lane, 0, stop - 2}, 2.3f).Later(2.3f);
    // The outer bears swing 32 degrees inward, the left one to the right and the right one to the
    // left, while the middle one stays straight.
    board.Move(bear, {lane, 0, stop}, 0.5f, Ease::OutQuad).Rotate(bear, {0, -10 * lane, 0}, 0.5f);
    board.Later(0.4f).Play(bear, "Bellow").Later(1).Play(bear, "Move");
  }
  board.At(2.3f).Loop(Clip("Vehicles/Skid"), 0.5f).At(2.7f).Sound(Clip("Voices/Bear/Attack"));

  board.Shot(2, {.from = {-3.8f, 1, 7.5f}, .to = {{-2.8f, 1.2f, 7}}, .look = {0, 2.4f, 2}, .lookTo = {{0, 1, 2}}});
  for (const float side : {-1.f, 1.f}) {
    const Vec3 landing{1.1f * side, 0, 2.5f};
    // Starts at z -5.5, behind the halted bears, so the leap of 4.5 units in height carries the
    // rabbit over their line.
    Object& rabbit = AddActor(stage, RabbitAgentLook(), landing + kBack * 8, 0).owner;
    Object& laser = AddStageProp(stage, "Laser", landing + kUp * 1.1f, [side](Model& beam) {
      // The beam slants inward: its far end is 0.2 from the centre line, so the two beams nearly
      // meet 9.5 units down the stage.
      beam.Tube(kForward * 0.7f, {-0.9f * side, -0.25f, 7}, 0.012f, 0.012f, Glow(Red), 4);
    });
    board.At(3.5f + 0.2f * side).Show(rabbit).Play(rabbit, "Leap", 0).Leap(rabbit, landing, 4.5f, 0.9f);
    board.Sound(Clip("Actions/Boing")).Later(0.9f).Play(rabbit, "Aim", 0.1f);
    CueEffect(board, stage, EffectType::AntlersStuck, landing);
    board.At(5.7f + 0.15f * side).Show(laser).Sound(Clip("UI/LockOn"));
  }
  board.Shot(1.8f, {.from = {0, 1.1f, 7}, .look = {0, 1.2f, 0}, .fieldOfView = 50, .zoomTo = 32});
}

/// Each step throws a sheep in the air, until it turns round and sees what has been called in.
void LevelB(Object& stage, Storyboard& board) {
  SetStage(stage, kAvenue, kAvenueReach);
  Object& sheep = AddSheep(stage, {0, 0, 4});
  Object& cow = AddActor(stage, RiotCowLook(), {-1.8f, 0, -13}, 0, kGiantScale).owner;
  Object& horse = AddActor(stage, MountedPoliceLook(), {2.6f, 0, -19}, 0, kGiantScale).owner;

  board.Shot(2.6f, {.from = {2.4f, 2.4f, 6.6f}, .to = {{2, 2.2f, 6.2f}}, .look = {0, 1, 4}, .fieldOfView = 42});
  // The cow arrives at 4.2, when its bellow is queued, and the horse at 5.0, before the cut at 5.4
  // on which it rears.
  board.Cast(sheep).Walk(cow, {-1.8f, 0, -2}, 4.2f).Walk(horse, {2.6f, 0, -4}, 5);
  // Steps fall at 0.45, 1.1 and 1.75 seconds and throw the sheep 0.2, 0.4 and 0.6 high. A jolt
  // takes 0.45 seconds, so it is over before the next step and before the turn at 2.3.
  for (int step = 1; step <= 3; ++step) {
    board.At(0.65f * step - 0.2f).Sound(Clip("Steps/Giant"), 0.4f + 0.2f * step).Shake({.strength = 0.05f * step});
    Jolt(board, sheep, 0.2f * step, "Move");
  }
  board.At(2.3f).Rotate(sheep, {0, 185, 0}, 0.6f);

  board.Shot(2.8f,
             {.from = {-2.2f, 0.4f, 8.5f}, .look = {-0.5f, 1.4f, 0}, .lookTo = {{-1, 3.6f, 0}}, .fieldOfView = 58});
  board.At(3.2f).Play(sheep, "Salute").At(4.2f).Play(cow, "Bellow").Sound(Clip("Voices/Cow/Call"), 1, 0.6f);
  board.Shake({.strength = 0.15f, .seconds = 1});

  board.Shot(2.8f, {.from = {0, 1.2f, 11}, .to = {{0, 2.6f, 15}}, .look = {0, 3.2f, 0}, .fieldOfView = 55});
  board.Play(cow, "Move", 0.4f).Play(horse, "Rear", 0.4f).Sound(Clip("Voices/Horse/Call"), 1, 0.7f);
  board.Rotate(sheep, {0, 0, 0}, 0.4f);
  for (const float side : {-1.f, 1.f}) {
    const Vec3 place{3.4f * side, 0, 5};
    Object& eel = AddActor(stage, EelLook(), place).owner;
    board.At(6.2f + 0.25f * side).Show(eel).Play(eel, "Bellow");
    CueEffect(board, stage, EffectType::LightningExplosion, place + kUp, 0.8f);
  }
}

/// The whole force on parade by night, under fireworks.
void LevelA(Object& stage, Storyboard& board) {
  SetStage(stage, kAvenue, kAvenueReach);
  // The march fills the first two shots, 2.8 and 3 seconds. Everyone covers the same distance in
  // the same time, so the ranks keep their spacing all the way.
  constexpr float kMarch = 5.8f, kWay = 10;
  // `x` and `z` are where the actor ends up, not where it starts. The type of `look` is left open
  // so that the call picks the right `AddActor` for two legs or four.
  const auto march = [&](const auto& look, float x, float z, const char* pose, float scale = 1) {
    Object& actor = AddActor(stage, look, {x, 0, z - kWay}, 0, scale).owner;
    board.At(0).Walk(actor, {x, 0, z}, kMarch).At(kMarch + 0.3f).Play(actor, pose, 0.25f);
  };
  for (int file = -2; file <= 2; ++file) {
    march(SheepOfficerLook(), 1.6f * file, 8, "Salute");
    // Eels take files -1 and 1, since -1 % 2 is -1 and counts as true; rabbits take the other
    // three. The pose uses the same test, because the two must agree.
    march(file % 2 ? EelLook() : RabbitAgentLook(), 1.7f * file, 5.5f, file % 2 ? "Bellow" : "Aim");
  }
  for (const float side : {-1.f, 1.f}) march(PatrolBearLook(), 3.6f * side, 1.5f, "Bellow");
  march(WaterCannonElephantLook(), 0, -2.5f, "Bellow", kElephantScale);
  march(RiotCowLook(), -3.4f, -8, "Rear", kGiantScale);
  march(MountedPoliceLook(), 3.4f, -8, "Rear", kGiantScale);

  // The floodlights go ahead of them.
  for (const auto& [x, color] : {std::pair(-4.f, Coral), std::pair(4.f, Sky)}) {
    Object& lamp = stage.AddChild("Floodlight", {x, 5, 12 - kWay});
    auto& light = lamp.Add<Light>();
    light.color = color;
    light.range = 30;
    // Same distance and time as the marchers, at an even speed, so the lights stay 4 units ahead
    // of the front rank.
    board.At(0).Move(lamp, {x, 5, 12}, kMarch, Ease::Linear);
  }

  board.Shot(2.8f, {.from = {3.5f, 0.4f, 2.5f},
                    .to = {{-2.5f, 0.5f, 6.5f}},
                    .look = {0, 0.9f, -2},
                    .lookTo = {{0, 1, 2}},
                    .ease = Ease::Linear});
  board.Sound(Clip("Vehicles/AirRaid"), 0.7f).Loop(Clip("Actions/Drumming"), kMarch);
  board.Shot(3,
             {.from = {-4.5f, 8, 8}, .to = {{3, 7, 14}}, .look = {0, 2, -4}, .lookTo = {{0, 2, 0}}, .fieldOfView = 58});
  board.Shot(3.2f, {.from = {0, 1, 13}, .to = {{0, 1.4f, 16}}, .look = {0, 3.6f, 0}, .fieldOfView = 55});
  board.Later(0.4f).Sound(Clip("Voices/Elephant/Call")).Shake({.strength = 0.12f, .seconds = 1});
  for (const float x : {-4.5f, 4.5f, -2.f, 2.f}) {
    // Bursts at 6.6, 7.0, 7.4 and 7.8 seconds, the outer pair first. Height falls with distance
    // from the middle, 8.25 at 4.5 and 9.5 at 2, which forms an arch.
    CueEffect(board.Later(0.4f), stage, EffectType::PunchFinish, {x, 10.5f - std::abs(x) / 2, -3}, 1.3f);
  }
}

// Level E of this era is not set here; `opening_cut_scene.cpp` fills it.
const CityFeature kPolice("Police Cut-scenes", CityStage::CutScenes, [](Scene&, EraType era) {
  if (era != EraType::Normal) return;
  AddCutScene(DisasterLevel::D, LevelD);
  AddCutScene(DisasterLevel::C, LevelC);
  AddCutScene(DisasterLevel::B, LevelB);
  AddCutScene(DisasterLevel::A, LevelA);
});

}  // namespace
}  // namespace vandrel
