// The future's police arrive by air, under neon: each level's force drops in from the sky lanes above the avenue.

#include "content/actors/enemies/beast_looks.h"
#include "content/actors/enemies/police_looks.h"
#include "content/art/effects/particle_kit.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/scenes/city/city_feature.h"
#include "engine/render/light.h"

namespace vandrel {
namespace {

using namespace Palette;

/// The avenue east of the town hall; the force comes down it along the stage's +z.
constexpr Site kAvenue = Sites::OnRoad(30, 58, 180);
constexpr float kAvenueReach = 45;
// How far above its landing point an actor starts in `Descend`.
constexpr float kSkyLane = 16;

AudioClipPtr Clip(const std::string& path) { return AudioClip::At("Audio/" + path); }

/// A coloured light that sweeps across the street.
Object& AddNeon(Object& stage, Vec3 position, Color color) {
  // The lamp is returned standing still; a sweep has to be put on the board by the caller, as
  // `LevelA` does.
  Object& lamp = stage.AddChild("Neon", position);
  auto& light = lamp.Add<Light>();
  light.color = color;
  light.range = 24;
  light.intensity = 1.6f;
  return lamp;
}

/// Lowers an actor from the sky lane onto `to`, with a jet under it until it lands.
void Descend(Storyboard& board, Object& stage, Object& actor, Vec3 to, float seconds, Color flame = Cyan) {
  // As a child of the actor, the flame comes down with it and needs no move of its own.
  Object& jet = actor.AddChild("Jet", kUp * 0.1f);
  Fx::Continuous(Fx::Fireball(jet, 0.22f, 1, flame), 20).unscaledTime = true;
  // The landing sound and pose are queued at the end of the descent, then the board goes back to
  // this mark. A caller's next `Later` therefore counts from the start of the drop: in `LevelC` a
  // rabbit that starts at 3.1 lands at 4.5, and `Later(1.6f)` makes it aim at 4.7.
  const float start = board.Mark();
  board.Show(actor).Show(jet, seconds).Move(actor, to, seconds, Ease::OutQuad).Later(seconds);
  board.Sound(Clip("Steps/Land")).Play(actor, "Bellow", 0.1f).At(start);
  // Takes effect while the script runs, not on the board, and replaces the position given to
  // `AddActor`. A bear bound for height 0.6 so waits at 16.6.
  actor.SetLocalPosition(to + kUp * kSkyLane);
}

/// A screen in the sheep's booth flashes; the flock beams down in a ring of light.
void LevelD(Object& stage, Storyboard& board) {
  SetStage(stage, kAvenue, kAvenueReach);
  AddNeon(stage, {-4, 5, 2}, Magenta);
  Object& sentry = AddActor(stage, SheepOfficerLook(), {2.6f, 0, 1}, -15).owner;
  Object& screen = AddStageProp(stage, "Screen", {3.6f, 1.4f, 1.4f}, [](Model& model) {
    model.Box(kZero, {1.2f, 0.7f, 0.06f}, Charcoal, 0.02f);
    // The box is 0.06 deep, so its front is at 0.03; the panel lies at 0.035 to stay clear of it.
    model.Panel({0, 0, 0.035f}, {1.05f, 0.55f}, kForward, Glow(Red));
    model.Tube({0, -0.35f, 0}, {0, -1.4f, 0}, 0.04f, 0.06f, Silver);
  });
  screen.SetLocalRotation(Euler(0, 200, 0));

  board.Shot(2.8f, {.from = {1.8f, 1.4f, 5}, .to = {{2.4f, 1.4f, 4}}, .look = {3.2f, 1.3f, 1}, .fieldOfView = 45});
  board.Sound(Clip("UI/Alarm")).Play(sentry, "Doze", 0);
  // Six pulses, from 0.2 to 1.7 seconds. Even ones swell the screen to 1.08 and odd ones bring it
  // back to 1, so an even number of them leaves it at its true size.
  for (int blink = 0; blink < 6; ++blink)
    board.At(0.2f + 0.3f * blink).Scale(screen, Vec3(blink % 2 ? 1 : 1.08f), 0.15f);
  board.At(1.6f).Play(sentry, "Salute", 0.1f).Sound(Clip("Voices/Sheep/Call"));

  board.Shot(3.6f, {.from = {-3.5f, 0.8f, 7}, .to = {{-4, 1.2f, 5.5f}}, .look = {0, 1, 0}});
  for (int i = 0; i < 5; ++i) {
    // Five places 72 degrees apart on a circle of radius 2.2. The yaw adds half a turn to the same
    // angle, so each sheep faces the middle: the first stands at z 2.2 and looks toward -z.
    const Vec3 place = AngleAxis(i * 72.f, kUp) * (kForward * 2.2f);
    Object& sheep = AddActor(stage, SheepOfficerLook(), place, i * 72.f + 180).owner;
    // 2.8 is the cut to this shot. The sheep then appear from 3.2 to 4.6, 0.35 seconds apart, and
    // the last salutes at 5.0, well before the shot ends at 6.4.
    board.At(2.8f).Hide(sheep).At(3.2f + 0.35f * i).Show(sheep).Sound(Clip("Actions/Warp"), 0.6f, 1 + 0.1f * i);
    CueEffect(board, stage, EffectType::CowSummon_Blue, place, 0.6f);
    board.Later(0.4f).Play(sheep, "Salute", 0.1f);
  }
}

/// Hover patrols come down the sky lane and settle over the street; agents follow on jet packs.
void LevelC(Object& stage, Storyboard& board) {
  SetStage(stage, kAvenue, kAvenueReach);
  AddNeon(stage, {4, 6, 0}, Cyan);
  board.Shot(3.2f, {.from = {1.5f, 1.2f, 8}, .look = {0, 9, -3}, .lookTo = {{0, 1.5f, -2}}, .fieldOfView = 55});
  board.Loop(Clip("Vehicles/FutureSiren"), 3.2f);
  for (const float lane : {-3.2f, 0.f, 3.2f}) {
    Object& bear = AddActor(stage, FuturePatrolBearLook(), kZero, 0).owner;
    // The middle bear starts at 0.2 and the outer two at 0.52, so they land at 2.4 and 2.72,
    // inside the first shot of 3.2 seconds. The middle one also stops two units further back,
    // which makes a wedge.
    board.At(0.2f + std::abs(lane) * 0.1f);
    Descend(board, stage, bear, {lane, 0.6f, lane == 0 ? -3.5f : -1.5f}, 2.2f, Magenta);
  }
  board.Shot(2.8f, {.from = {-3.8f, 1, 7.5f}, .to = {{-2.8f, 1.2f, 7}}, .look = {0, 3, 2}, .lookTo = {{0, 1, 2}}});
  for (const float side : {-1.f, 1.f}) {
    Object& rabbit = AddActor(stage, FutureRabbitAgentLook(), kZero, 0).owner;
    board.At(3.4f + 0.3f * side);
    Descend(board, stage, rabbit, {1.3f * side, 0, 2.5f}, 1.4f);
    board.Later(1.6f).Play(rabbit, "Aim", 0.1f).Sound(Clip("UI/LockOn"));
  }
}

/// The ground shakes; a cyborg cow of three storeys steps out of the neon haze and lights up its visor.
void LevelB(Object& stage, Storyboard& board) {
  SetStage(stage, kAvenue, kAvenueReach);
  AddNeon(stage, {-5, 7, -6}, Magenta);
  AddNeon(stage, {5, 7, -6}, Cyan);
  Object& sheep = AddActor(stage, SheepOfficerLook(), {0, 0, 4}).owner;
  Object& cow = AddActor(stage, FutureCowLook(), {0, 0, -16}, 0, 3).owner;

  board.Shot(3, {.from = {2.4f, 2.4f, 7}, .to = {{2, 2.2f, 6.4f}}, .look = {0, 1, 4}, .fieldOfView = 42});
  // The walk covers 13 units in 5 seconds and runs on across the cut at 3.0, so the second shot
  // finds the cow still coming.
  board.Cast(sheep).Walk(cow, {0, 0, -3}, 5);
  // Footfalls at 0.7, 1.4, 2.1 and 2.8 seconds. Sound and shake both grow with the step number,
  // the shake from 0.04 to 0.16, as the cow gets nearer.
  for (int step = 1; step <= 4; ++step) {
    board.At(0.7f * step).Sound(Clip("Steps/Giant"), 0.3f + 0.15f * step).Shake({.strength = 0.04f * step});
  }
  // Turned round by 2.9, just before the cut at 3.0, so the next shot shows the sheep facing the
  // cow.
  board.At(2.4f).Play(sheep, "Startle", 0.05f).Rotate(sheep, {0, 180, 0}, 0.5f);
  board.Shot(3.4f, {.from = {-2.5f, 0.4f, 9}, .look = {0, 2, 0}, .lookTo = {{0, 6, -3}}, .fieldOfView = 58});
  board.At(4.6f).Play(cow, "Bellow").Sound(Clip("Voices/Cow/Call"), 1, 0.5f).Shake({.strength = 0.2f, .seconds = 1});
  board.At(5.2f).Sound(Clip("Beams/Giant"), 0.6f).Play(sheep, "Salute", 0.2f);
}

/// The whole future force settles into formation under sweeping neon, and lightning crowns the cyborg cow.
void LevelA(Object& stage, Storyboard& board) {
  SetStage(stage, kAvenue, kAvenueReach);
  // The common deadline: the cow ends its walk, the lamps end their turn and the sheep salute at
  // this moment. The last rabbit lands at 3.5 and the last bear at 3.9, so a slower descent has
  // 0.6 seconds to spare.
  constexpr float kArrive = 4.5f;
  for (int file = -2; file <= 2; ++file) {
    Object& sheep = AddActor(stage, SheepOfficerLook(), {1.6f * file, 0, 8}).owner;
    board.At(0).Cast(sheep).At(kArrive).Play(sheep, "Salute", 0.2f);
    Object& rabbit = AddActor(stage, FutureRabbitAgentLook(), kZero).owner;
    board.At(0.3f + 0.2f * (file + 2));
    Descend(board, stage, rabbit, {1.8f * file, 0, 5}, 2.4f);
  }
  for (const float side : {-1.f, 1.f}) {
    Object& bear = AddActor(stage, FuturePatrolBearLook(), kZero).owner;
    board.At(1 + side * 0.3f);
    Descend(board, stage, bear, {3.6f * side, 0.6f, 1.5f}, 2.6f, Magenta);
  }
  Object& cow = AddActor(stage, FutureCowLook(), {0, 0, -14}, 0, 3).owner;
  board.At(0).Walk(cow, {0, 0, -5}, kArrive);
  for (const auto& [x, color] : {std::pair(-6.f, Magenta), std::pair(6.f, Cyan)}) {
    Object& lamp = AddNeon(stage, {x, 9, -4}, color);
    // The sign of `x` mirrors the sweep: the left lamp turns by -36 degrees and the right one by
    // 36.
    board.At(0).Rotate(lamp, {0, 0, x * 6}, kArrive);
  }

  board.Shot(3, {.from = {-6, 1.8f, 10}, .to = {{6, 2.2f, 10}}, .look = {0, 1.4f, 4}, .ease = Ease::Linear});
  // The drumming lasts for all three shots of 3 seconds, the siren for the first alone. A change
  // to a shot's length must be carried over here.
  board.Loop(Clip("Vehicles/FutureSiren"), 3, 0.5f).Loop(Clip("Actions/Drumming"), 9);
  board.Shot(3, {.from = {0, 18, 16}, .to = {{0, 14, 20}}, .look = {0, 0, 2}, .fieldOfView = 50});
  board.Shot(3, {.from = {1.5f, 0.6f, 4}, .look = {0, 3, -3}, .lookTo = {{0, 7, -5}}, .fieldOfView = 60});
  board.Play(cow, "Bellow").Sound(Clip("Beams/Giant"), 0.8f).Shake({.strength = 0.15f, .seconds = 1.2f});
  for (int bolt = 0; bolt < 4; ++bolt) {
    // Four points a quarter turn apart, 3 units out from a centre above the spot where the cow's
    // walk ended. Each `Later` adds to the one before, so the bolts strike at 6.35, 6.7, 7.05 and
    // 7.4 seconds.
    const Vec3 at = Vec3(0, 6.5f, -5) + AngleAxis(bolt * 90.f, kUp) * (kForward * 3);
    CueEffect(board.Later(0.35f), stage, EffectType::LightningExplosion, at, 1.2f);
  }
}

// The four levels are filled for the Future era alone. `police_cut_scenes.cpp` fills the same
// slots for the Normal era, so the two sets do not overwrite each other.
const CityFeature kFuturePolice("Future police cut-scenes", CityStage::CutScenes, [](Scene&, EraType era) {
  if (era != EraType::Future) return;
  using Script = void (*)(Object&, Storyboard&);
  for (const auto& [level, script] : {std::pair<DisasterLevel, Script>{DisasterLevel::D, LevelD},
                                      {DisasterLevel::C, LevelC},
                                      {DisasterLevel::B, LevelB},
                                      {DisasterLevel::A, LevelA}}) {
    AddCutScene(level, script);
  }
});

}  // namespace
}  // namespace vandrel
