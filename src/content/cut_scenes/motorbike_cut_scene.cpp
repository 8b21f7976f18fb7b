/*
 * Stages a deer mounting a motorbike and riding one lap on it. Two figures play the deer: one
 * walks and leaps on the stage, the other sits on the bike, and they change places at the first
 * cut. The lap is computed by `Wheelie` from a progress that the board drives from 0 to 1, and
 * rider and exhaust follow because they are children of the bike.
 */
#include "content/actors/animals/deer.h"
#include "content/actors/rig/seated.h"
#include "content/art/effects/particle_kit.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/scenes/city/city_feature.h"
#include "content/vehicles/assembly.h"
#include "engine/render/mesh_renderer.h"

namespace vandrel {

namespace {

constexpr float kLoopRadius = 3.2f, kLoopSeconds = 2.2f;

/// One lap on the back wheel, from the stage's origin and back to it.
void Wheelie(Object& bike, float progress) {
  // `swing` is 0 at both ends of the lap and 1 halfway, so the bike starts and finishes level on
  // the ground.
  const float yaw = 360 * progress, swing = std::sin(progress * kPi);
  // The circle's centre lies 3.2 to the right of the origin. At progress 0 the two offsets cancel
  // out; at 0.5 the bike is at x 6.4, 0.4 up, facing back with its full tilt.
  bike.SetLocalPosition(kRight * kLoopRadius + AngleAxis(yaw, kUp) * kLeft * kLoopRadius + kUp * swing * 0.4f);
  bike.SetLocalEulerAngles({-34 * swing, yaw, -16 * swing});
}

/// The deer looks the bike over, mounts it, and shows off.
void Script(Object& stage, Storyboard& board) {
  const VehicleDesign& design = DesignOf(CityVehicleType::AKIRA);
  SetStage(stage, Sites::kMotorbike, 12);
  Object& bike = stage.AddChild("Bike");
  bike.AddChild("Body", kUp * kOriginHeight).Add<MeshRenderer>(BodyMesh(design, 0));
  Object& walker = AddActor(stage, UprightDeerLook(), {-3.4f, 0, -0.2f}, 90).owner;
  Object& rider = AddSeated(bike, "Rider", UprightDeerLook(), design.seat).owner;
  Object& exhaust = bike.AddChild("Exhaust", {0, 0.4f, -1.3f});
  Fx::Continuous(Fx::Puffs(exhaust, Palette::White, 0.6f, 0), 45).unscaledTime = true;
  const AudioClipPtr engine = AudioClip::At("Audio/Vehicles/Motorbike");

  // The walk ends at 1.7, the leap starts at 1.9 and lasts 0.5 seconds, so the deer comes down at
  // 2.4, exactly on the cut where the rider replaces it.
  board
      .Shot(2.4f, {.from = {1.7f, 0.45f, 2.7f},
                   .to = {{2.9f, 0.9f, 0.4f}},
                   .look = {0, 0.8f, 0.7f},
                   .lookTo = {{-0.4f, 1.1f, -0.2f}}})
      .Walk(walker, {-1.1f, 0, -0.2f}, 1.7f)
      .Later(1.9f)
      .Play(walker, "Leap")
      .Leap(walker, {0, 0.1f, -0.2f}, 0.9f, 0.5f)
      .Sound(AudioClip::At("Audio/Actions/Boing"));
  board.Shot(1.5f, {.from = {0.7f, 1.5f, 2.6f}, .look = {0, 1.55f, 0}, .fieldOfView = 42, .zoomTo = 28})
      .Hide(walker)
      .Show(rider)
      .Cast(rider)
      .Later(0.4f)
      .Sound(engine, 1, 0.8f)
      .Show(exhaust)
      .Later(0.6f)
      .Sound(engine, 1, 1.4f)
      .Shake();
  // The camera's shot, both sounds and the lap share one length, so `kLoopSeconds` changes them
  // together.
  board.Shot(kLoopSeconds, {.from = {-3.5f, 1.2f, 6}, .to = {{-2, 2.2f, 6.5f}}, .subject = bike, .look = kUp})
      .Loop(engine, kLoopSeconds)
      .Loop(AudioClip::At("Audio/Vehicles/Skid"), kLoopSeconds)
      .Drive(
          kLoopSeconds, [&bike](float progress) { Wheelie(bike, progress); }, Ease::InOutSine);
  board.Shot(1.2f, {.from = {1.6f, 0.5f, 3.6f}, .to = {{1.3f, 0.5f, 3}}, .look = kUp * 1.2f})
      .Shake()
      .Play(rider, "Jump")
      .Sound(AudioClip::At("Audio/UI/Fanfare"));
}

const CityFeature kMotorbike("Motorbike cut-scene", CityStage::CutScenes,
                             [](Scene&, EraType) { AddCutScene(PlayableType::AKIRA, Script); });

}  // namespace

}  // namespace vandrel
