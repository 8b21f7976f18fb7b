// The robot of the park: it sleeps under its pad until the deer and a cow stand on its two plates at once.

#include "content/actors/animals/deer.h"
#include "content/art/effects/particle_kit.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/zones/pressure_plate.h"
#include "content/vehicles/designs/robot_look.h"
#include "content/vehicles/vehicles.h"
#include "engine/core/find.h"
#include "world/zones/switch_watchers.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr float kDropHeight = 45, kDropSeconds = 1.6f, kTrackSeconds = 1.15f;

AudioClipPtr Clip(const std::string& path) { return AudioClip::At("Audio/" + path); }

/// Both plates glow and the ground rumbles; the robot falls out of the sky onto its pad, rises to its full height and
/// salutes the deer, which jumps back.
void Script(Object& stage, Storyboard& board) {
  SetStage(stage, Sites::kRobot, 16);
  // In the stage's axes the plates lie 10 m to its left, 12 m to each side.
  constexpr Vec3 kPlates[] = {{-10, 0, -12}, {-10, 0, 12}};
  Object& robot = AddActor(stage, RobotLook(), kUp * kDropHeight, -40).owner;
  Object& deer = AddActor(stage, DeerLook(), {-7, 0, 5}, 120).owner;
  Object& thrusters = robot.AddChild("Thrusters", kUp * 0.2f);
  Fx::Continuous(Fx::Fireball(thrusters, 0.9f, 1, Orange), 40).unscaledTime = true;

  board.Shot(2.6f, {.from = {7, 11, -1}, .to = {{4.5f, 9, -0.5f}}, .look = {-9, 0, 0}, .fieldOfView = 55});
  board.Sound(Clip("Actions/SwitchOn")).Shake({.strength = 0.04f, .seconds = 2.4f, .frequency = 20});
  board.Loop(Clip("Ambience/Wind"), 2.6f, 0.6f).Play(deer, "Startle");
  for (const Vec3& plate : kPlates) CueEffect(board, stage, EffectType::CowSummon_Blue, plate + kUp * 0.3f);

  // Followed down the sky as it falls, then seen whole as it lands.
  board.Shot(kTrackSeconds,
             {.from = {-12, 32, 15}, .to = {{-11, 14, 13}}, .subject = robot, .look = kUp * 2.5f, .fieldOfView = 32});
  board.Show(thrusters).Sound(Clip("Vehicles/Jet"), 0.9f, 0.7f);
  board.Move(robot, kZero, kDropSeconds, Ease::InQuad);
  board.Shot(3.4f - kTrackSeconds,
             {.from = {10, 1.6f, 7}, .to = {{8.5f, 2.2f, 6}}, .look = {0, 3, 0}, .fieldOfView = 60});
  board.Later(kDropSeconds - kTrackSeconds).Hide(thrusters);
  board.Sound(Clip("Hits/HeavyImpact")).Sound(Clip("Steps/Giant")).Shake({.strength = 0.5f, .seconds = 0.8f});
  CueEffect(board, stage, EffectType::Explosion_L, kUp * 0.2f, 0.6f);
  board.Play(robot, "Startle", 0.05f).Later(0.5f).Play(robot, "Move", 0.3f);

  board.Shot(3.2f, {.from = {-2.5f, 0.5f, 6}, .to = {{-3, 1, 7.5f}}, .look = {0, 3.6f, 0}, .fieldOfView = 46});
  board.Later(0.6f).Play(robot, "Salute", 0.2f).Sound(Clip("Steps/Robot")).Later(0.8f).Sound(Clip("UI/Fanfare"));

  board.Shot(2.4f, {.from = {-10, 1.2f, 9}, .look = {-5, 1, 3}, .lookTo = {{-1, 3, 0}}, .fieldOfView = 44});
  board.Play(deer, "Leap", 0.05f).Leap(deer, {-8, 0, 6}, 0.8f, 0.5f).Sound(Clip("Actions/Boing"));
  board.Later(0.7f).Play(deer, "Move", 0.2f);
  board.Signal([] { Find<SwitchCallRobo>()->RoboSpawn(true); });
}

const CityFeature kRobotCall("Robot call", CityStage::Inhabitants, [](Scene& scene, EraType) {
  Object& park = scene.Create("Robot Switches");
  auto& watcher = park.Add<SwitchCallRobo>();
  watcher.robo = PlaceVehicle(scene, CityVehicleType::Robo, Sites::kRobot);
  watcher.robo->SetActive(false);
  watcher.Switches = {
      AddPressurePlate(park, "Deer Plate", Sites::kRobotSwitches[0], SwitchKeyType::Deer, {"Deer", Orange}),
      AddPressurePlate(park, "Cow Plate", Sites::kRobotSwitches[1], SwitchKeyType::Cow, {"MedalCow", Teal})};
  watcher.Switches[1]->IsOnceOK = true;
});

const CityFeature kRobotCutScene("Robot cut-scene", CityStage::CutScenes,
                                 [](Scene&, EraType) { AddCutScene(PlayableType::Robo, Script); });

}  // namespace
}  // namespace vandrel
