// The patient wakes in a quiet room. Out in the garden a deer looks up at the window, and goes on its way.

#include "world/ending/hospital.h"
#include "content/actors/animals/deer.h"
#include "content/actors/avatar/avatar.h"
#include "content/art/model.h"
#include "content/art/nature/plants.h"
#include "content/cut_scenes/cast.h"
#include "content/scenes/city/wreckable.h"
#include "content/screens/achievements/achievements_panel.h"
#include "content/screens/credits/credits_roll.h"
#include "content/screens/kit/kit.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "framework/scene_name.h"
#include "framework/ui/bgm_manager.h"
#include "packages/cinematic/virtual_camera.h"
#include "packages/timeline/storyboard.h"
#include "world/camera_brain_changer.h"
#include "world/ending/time_controls.h"
#include "world/followers.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

// Length of the whole ending. The birds' loop takes it as its length, and the last shot fills
// whatever remains of it after the credits begin.
constexpr float kEndingSeconds = 100;
// Bed builds its pillow from kPillow, which is a place in the room, so the two agree only while
// the bed stands at the origin.
constexpr Vec3 kBed{0, 0, 0};
// The point where the head rests, a little above the pillow itself. The patient, the bed and
// several shots are placed from it.
constexpr Vec3 kPillow{0, 0.72f, -0.85f};
constexpr Vec3 kWindow{2.6f, 1.5f, 0.3f};
// The foot of the stand, on the floor. The opening shot adds 1.42 to its height to look at the
// screen.
constexpr Vec3 kMonitor{-0.95f, 0, -1.4f};
constexpr Vec3 kGardenDeer{9, 0, 1.5f};
/// The window blind hangs over the opening, and rolls up into the band of wall above it.
constexpr Vec3 kBlindDown{2.9f, 1.65f, 0.3f}, kBlindUp{2.9f, 3.05f, 0.3f};
// Used both for the tween and for its slot on the timeline, so that the blind finishes moving as
// the slot ends.
constexpr float kBlindSeconds = 3.5f;

void Room(Model& room) {
  // The top of the floor is at y 0, the level from which the furniture is measured.
  room.Box({0, -0.05f, 0}, {6, 0.1f, 6}, Palette::Sand);
  room.Box({0, 1.5f, -3}, {6, 3, 0.1f}, Palette::Mint);
  room.Box({-3, 1.5f, 0}, {0.1f, 3, 6}, Palette::Mint);
  room.Box({0, 3.05f, 0}, {6, 0.1f, 6}, Palette::White);
  // The window wall, with its opening toward the garden.
  room.Box({3, 0.45f, 0}, {0.1f, 0.9f, 6}, Palette::Mint);
  // Four boxes leave the opening free: y runs from 0.9 to 2.4 and z from -1 to 1.6. Its centre, at
  // y 1.65 and z 0.3, is where the blind hangs, so they must be changed together.
  room.Box({3, 2.7f, 0}, {0.1f, 0.6f, 6}, Palette::Mint);
  room.Box({3, 1.65f, -2}, {0.1f, 1.5f, 2}, Palette::Mint);
  room.Box({3, 1.65f, 2.3f}, {0.1f, 1.5f, 1.4f}, Palette::Mint);
  room.Box({3, 1.65f, 0.3f}, {0.16f, 1.5f, 0.08f}, Palette::White);
  room.Box({3, 0.92f, 0.3f}, {0.3f, 0.06f, 2.6f}, Palette::White);
  // Skirting, and a stripe at hand height as hospitals have.
  room.Box({0, 0.06f, -2.94f}, {6, 0.12f, 0.03f}, Palette::Teal);
  room.Box({-2.94f, 0.06f, 0}, {0.03f, 0.12f, 6}, Palette::Teal);
  room.Box({0, 1.0f, -2.94f}, {6, 0.08f, 0.03f}, Palette::White);
  room.Box({-2.94f, 1.0f, 0}, {0.03f, 0.08f, 6}, Palette::White);
  // Curtains gathered beside the window, on a rail.
  room.Tube({2.86f, 2.45f, -1.7f}, {2.86f, 2.45f, 2.9f}, 0.02f, 0.02f, Palette::Silver);
  // Both bunches stay clear of the opening: the first ends at z -1.075 and the second starts at
  // 1.725.
  for (const float z : {-1.3f, 1.95f}) {
    for (int fold = 0; fold < 4; ++fold) {
      // The four folds are centred on z, at -0.165, -0.055, 0.055 and 0.165. They are 0.11 apart
      // but 0.12 wide, so no gap shows between them.
      const float at = z + (fold - 1.5f) * 0.11f;
      // Odd folds stand 0.04 further into the room and take the other colour, which makes the
      // pleats.
      room.Box({2.84f - fold % 2 * 0.04f, 1.55f, at}, {0.05f, 1.8f, 0.12f}, fold % 2 ? Palette::Peach : Palette::Coral);
    }
  }
  // A door with a round window, and a sign over it.
  room.Box({-2.93f, 1.05f, 1.6f}, {0.06f, 2.1f, 1.0f}, Palette::Ice, 0.02f);
  room.Box({-2.9f, 1.05f, 1.6f}, {0.04f, 2.2f, 1.1f}, Palette::White);
  room.Ball({-2.88f, 1.6f, 1.6f}, {0.02f, 0.14f, 0.14f}, Palette::Sky);
  room.Box({-2.88f, 1.0f, 1.2f}, {0.06f, 0.04f, 0.16f}, Palette::Silver);
  room.Box({-2.93f, 2.45f, 1.6f}, {0.04f, 0.26f, 0.7f}, Palette::Grass);
  // The sign's face is at x -2.91, so the panel lies 0.005 in front of it. Flat pieces on the same
  // plane would flicker.
  room.Panel({-2.905f, 2.45f, 1.6f}, {0.36f, 0.12f}, kRight, Palette::White);
  // A first-aid cabinet with its red cross, and a picture of the hills.
  room.Box({-1.9f, 1.55f, -2.9f}, {0.6f, 0.5f, 0.14f}, Palette::White, 0.02f);
  room.Panel({-1.9f, 1.55f, -2.828f}, {0.28f, 0.09f}, kForward, Palette::Red);
  // The two bars of the cross overlap in the middle, so this one sits 0.001 nearer to the viewer
  // than the other.
  room.Panel({-1.9f, 1.55f, -2.827f}, {0.09f, 0.28f}, kForward, Palette::Red);
  room.Box({-2.92f, 1.8f, -0.8f}, {0.04f, 0.7f, 1.0f}, Palette::Brown);
  // The picture is layered toward the room: the frame's face at x -2.90, the sky at -2.895, the
  // hills and the sun at -2.89.
  room.Panel({-2.895f, 1.8f, -0.8f}, {0.88f, 0.58f}, kRight, Palette::Sky);
  room.Polygon({{-2.89f, 1.52f, -1.24f}, {-2.89f, 1.52f, -0.36f}, {-2.89f, 1.82f, -0.5f}, {-2.89f, 1.9f, -0.9f}},
               kRight, Palette::Grass);
  room.Ball({-2.89f, 2.0f, -0.5f}, {0.01f, 0.08f, 0.08f}, Palette::Yellow, 6);
  // The ceiling light.
  room.Box({0, 2.97f, 0}, {0.5f, 0.06f, 1.2f}, Palette::Butter);
}

void Bed(Model& bed) {
  bed.Box({0, 0.45f, 0}, {1.1f, 0.25f, 2.1f}, Palette::White, 0.05f);
  bed.Box({0, 0.28f, 0}, {1.15f, 0.08f, 2.15f}, Palette::Silver);
  // Mirror repeats the part on the other side of x 0, so two lines give four legs.
  bed.Tube({0.52f, 0, 1}, {0.52f, 0.3f, 1}, 0.03f, 0.03f, Palette::Silver).Mirror();
  bed.Tube({0.52f, 0, -1}, {0.52f, 0.3f, -1}, 0.03f, 0.03f, Palette::Silver).Mirror();
  bed.Ball({0.52f, 0.03f, 1}, 0.045f, Palette::Charcoal, 6).Mirror();
  bed.Ball({0.52f, 0.03f, -1}, 0.045f, Palette::Charcoal, 6).Mirror();
  bed.Box({0, 0.8f, -1.05f}, {1.15f, 0.8f, 0.06f}, Palette::Silver, 0.03f);
  bed.Box({0, 0.62f, 1.06f}, {1.15f, 0.4f, 0.05f}, Palette::Silver, 0.03f);
  // Side rails.
  bed.Tube({0.58f, 0.72f, -0.7f}, {0.58f, 0.72f, 0.1f}, 0.018f, 0.018f, Palette::Silver).Mirror();
  bed.Tube({0.58f, 0.56f, -0.7f}, {0.58f, 0.72f, -0.7f}, 0.015f, 0.015f, Palette::Silver).Mirror();
  bed.Tube({0.58f, 0.56f, 0.1f}, {0.58f, 0.72f, 0.1f}, 0.015f, 0.015f, Palette::Silver).Mirror();
  // The pillow's top comes to 0.62 + 0.07 = 0.69, just under the head point at 0.72, and its
  // underside sinks slightly into the mattress, whose top is at 0.575.
  bed.Box(kPillow - Vec3(0, 0.1f, 0), {0.7f, 0.14f, 0.4f}, Palette::Ice, 0.06f);
  // The blanket is tucked in up to the chest, with the sheet folded over it.
  bed.Box({0, 0.74f, 0.42f}, {1.12f, 0.34f, 1.3f}, Palette::Sky, 0.05f);
  // Slightly wider than the blanket and 0.015 higher, so that the fold shows over its edge at z
  // -0.23.
  bed.Box({0, 0.9f, -0.2f}, {1.13f, 0.05f, 0.16f}, Palette::White, 0.02f);
}

void Monitor(Model& monitor) {
  for (int spoke = 0; spoke < 5; ++spoke) {
    // Five feet, 72 degrees apart, make the full circle.
    const Vec3 foot = Euler(0, spoke * 72.f, 0) * kForward * 0.28f;
    monitor.Tube({0, 0.07f, 0}, foot + kUp * 0.06f, 0.02f, 0.015f, Palette::Silver);
    monitor.Ball(foot + kUp * 0.035f, 0.035f, Palette::Charcoal, 6);
  }
  monitor.Tube(kUp * 0.05f, kUp * 1.2f, 0.025f, 0.02f, Palette::Silver);
  monitor.Box({0, 1.4f, 0}, {0.6f, 0.44f, 0.16f}, Palette::Cream, 0.04f);
  monitor.Box({0, 1.64f, -0.02f}, {0.16f, 0.05f, 0.05f}, Palette::Silver, 0.01f);
  // The case's face is at z 0.08. The screen lies at 0.081 and the readings at 0.084 and 0.085, so
  // that they are drawn in front of it.
  monitor.Panel({0, 1.41f, 0.081f}, {0.5f, 0.34f}, kForward, Glow(Palette::Navy * 0.35f));
  // The heartbeat: a flat line with one beat, and the rate beside it.
  const std::vector<Vec2> trace{{-0.22f, 0},  {-0.09f, 0},      {-0.065f, 0.035f}, {-0.045f, 0},
                                {-0.025f, 0}, {-0.01f, -0.04f}, {0.015f, 0.11f},   {0.035f, -0.07f},
                                {0.05f, 0},   {0.07f, 0},       {0.09f, 0.03f},    {0.115f, 0}};
  std::vector<Vec2> strip;
  // The line is turned into a closed outline: along the top from left to right, raised by 0.008,
  // then back along the bottom, lowered by as much. Twelve points become twenty-four, and the
  // stroke is 0.016 thick.
  for (Vec2 point : trace) strip.push_back(point + Vec2(0, 0.008f));
  for (auto point = trace.rbegin(); point != trace.rend(); ++point) strip.push_back(*point - Vec2(0, 0.008f));
  monitor.Extrude({-0.02f, 1.44f, 0.085f}, strip, 0.004f, Glow(Palette::Lime));
  monitor.Extrude({0.185f, 1.47f, 0.085f},
                  {{0, -0.045f},
                   {0.045f, 0},
                   {0.045f, 0.02f},
                   {0.025f, 0.035f},
                   {0, 0.02f},
                   {-0.025f, 0.035f},
                   {-0.045f, 0.02f},
                   {-0.045f, 0}},
                  0.004f, Glow(Palette::Red));
  monitor.Panel({-0.1f, 1.31f, 0.084f}, {0.24f, 0.025f}, kForward, Glow(Palette::Cyan));
  monitor.Panel({0.15f, 1.31f, 0.084f}, {0.12f, 0.025f}, kForward, Glow(Palette::Yellow));
  // The lead down to the patient's finger.
  monitor.Tube({0.25f, 1.2f, 0.05f}, {0.38f, 0.8f, 0.55f}, 0.008f, 0.008f, Palette::Charcoal, 4);
  // Given relative to the stand, this end comes to (-0.33, 0.9, -0.3) in the room, at the
  // blanket's edge. Moving kMonitor pulls the lead off the bed.
  monitor.Tube({0.38f, 0.8f, 0.55f}, {0.62f, 0.9f, 1.1f}, 0.008f, 0.008f, Palette::Charcoal, 4);
}

/// A drip on its stand, with the line running to the bed.
void Drip(Model& drip) {
  drip.Lathe(kZero, {{0.22f, 0}, {0.05f, 0.06f}, {0.03f, 0.08f}}, Palette::Silver, 5);
  drip.Tube(kUp * 0.05f, kUp * 1.95f, 0.018f, 0.015f, Palette::Silver);
  drip.Tube({-0.14f, 1.9f, 0}, {0.14f, 1.9f, 0}, 0.01f, 0.01f, Palette::Silver);
  drip.Box({0.1f, 1.7f, 0}, {0.14f, 0.26f, 0.05f}, Palette::Ice.WithAlpha(1), 0.03f);
  drip.Box({0.1f, 1.64f, 0.028f}, {0.1f, 0.12f, 0.004f}, Palette::Sky);
  drip.Tube({0.1f, 1.56f, 0}, {0.1f, 1.45f, 0}, 0.015f, 0.01f, Palette::White, 4);
  drip.Tube({0.1f, 1.45f, 0}, {-0.35f, 1.0f, 0.3f}, 0.006f, 0.006f, Palette::White, 4);
  // With the stand at (1, 0, -0.6) the line ends at (0.28, 0.88, -0.1), on the bed; it too depends
  // on where HospitalScene puts its stand.
  drip.Tube({-0.35f, 1.0f, 0.3f}, {-0.72f, 0.88f, 0.5f}, 0.006f, 0.006f, Palette::White, 4);
}

void Table(Model& table) {
  table.Box({0, 0.55f, 0}, {0.5f, 0.05f, 0.5f}, Palette::Tan);
  table.Box({0, 0.27f, 0}, {0.44f, 0.5f, 0.44f}, Palette::Brown);
  table.Box({0, 0.32f, 0.222f}, {0.3f, 0.03f, 0.01f}, Palette::Tan);
  // What stands on the table starts at 0.58, just above the top's surface at 0.575.
  table.Lathe({0, 0.58f, 0}, {{0.06f, 0}, {0.05f, 0.18f}, {0.03f, 0.2f}}, Palette::Ice, 8);
  table.Tube({0, 0.7f, 0}, {0.02f, 0.82f, 0.01f}, 0.006f, 0.006f, Palette::Green, 4);
  table.Ball({0, 0.85f, 0}, 0.07f, Palette::Yellow, 6);
  table.Ball({0.06f, 0.8f, 0.03f}, 0.06f, Palette::Pink, 6);
  table.Ball({-0.05f, 0.81f, -0.03f}, 0.055f, Palette::Coral, 6);
  // A get-well card and a glass of water.
  table.Box({-0.14f, 0.64f, 0.1f}, {0.12f, 0.14f, 0.01f}, Palette::Butter)
      .Turn({-12, 20, 0}, Vec3{-0.14f, 0.58f, 0.1f});
  table.Lathe({0.15f, 0.58f, 0.1f}, {{0.035f, 0}, {0.04f, 0.11f}}, Palette::Ice, 6);
}

void Garden(Scene& scene) {
  Object& garden = scene.Create("Garden");
  AddStageProp(garden, "Lawn", kZero, [](Model& lawn) {
    // The lawn begins at x 3, the window wall, and its surface is level with the room's floor.
    lawn.Box({20, -0.1f, 0}, {34, 0.2f, 60}, Palette::Grass).Mottle(0.05f);
    // The path rises 0.02 above the grass so that the two surfaces do not flicker.
    lawn.Box({14, 0.01f, 0}, {1.6f, 0.02f, 60}, Palette::Sand);
  });
  constexpr Vec3 kTrees[] = {{8, 0, -6}, {12, 0, 7}, {17, 0, -2}, {22, 0, 9}, {26, 0, -8}, {30, 0, 3}};
  for (int i = 0; i < std::ssize(kTrees); ++i) {
    // Odd entries are blossom trees and even ones leafy. The 50-degree steps keep trees of one
    // kind from facing the same way.
    PlaceFixture(garden, i % 2 ? *BlossomTree() : *LeafyTree(), kTrees[i], i * 50.f);
  }
  PlaceFixture(garden, *Bush(), {6, 0, -2.5f});
  PlaceFixture(garden, *Flowers(1), {5.5f, 0, 3});
}

Object& AddCameraRig(Scene& scene) {
  // The position is written twice, as the place and as the start of the line to the pillow; change
  // both or the camera looks past the bed.
  Object& lens = scene.Create("Main Camera", {-2, 2, 2.5f}, LookRotation(kPillow - Vec3(-2, 2, 2.5f)));
  lens.SetTag(std::string(Camera::kMainTag));
  lens.Add<Camera>().fieldOfView = 50;
  lens.Add<CameraBrain>();
  lens.Add<CameraBrainChanger>();
  return lens;
}

/// The patient lies with a bandage on the head, where the acorn fell, and the head on the pillow.
Body AddPatient(Object& stage) {
  // The quarter turn lays the avatar on its back with the head toward -z. Its origin is at the
  // feet, so they go 1.85 down the bed, at z 1, and the head comes to the pillow at z -0.85.
  Object& patient = stage.AddChild("Patient", kPillow + Vec3(0, 0.05f, 1.85f), Euler(-90, 0, 0));
  const Body body = Avatar(patient, AvatarKind::You);
  // Hung on the head bone, so it follows when the head moves.
  AddStageProp(body.Bone("Head"), "Bandage", kZero, [](Model& bandage) {
    bandage.Ring({0, 0.06f, 0}, 0.145f, 0.05f, Palette::White, 12).Scale({1, 0.6f, 1.1f});
  });
  return body;
}

/// A blind drawn over the window while the patient sleeps, which the ending rolls up as the patient wakes.
SampleTimeControl& AddBlind(Object& stage) {
  Object& blind = AddStageProp(stage, "Blind", kBlindDown, [](Model& blind) {
    // The opening is 2.6 wide and the blind 2.5, which leaves 0.05 free at either side. Its outer
    // face at x 2.915 just clears the window bar, which starts at 2.92.
    blind.Box(kZero, {0.03f, 1.5f, 2.5f}, Palette::Butter);
    blind.Box({0, -0.75f, 0}, {0.05f, 0.04f, 2.56f}, Palette::White);
  });
  auto& target = blind.Add<TweenTarget>();
  target.ToMovePosision = kBlindUp;
  target.ToMoveDuration = kBlindSeconds;
  target.EasingType = Ease::InOutSine;
  auto& control = blind.Add<SampleTimeControl>();
  control.tweenTarget = target;
  // Comes last, once the target has its end position, duration and easing.
  control.SetupAction();
  return control;
}

void Ending(Scene& scene, Hospital& hospital, CreditScroller2& credits) {
  Object& stage = scene.Create("Ending");
  Timeline& ending = stage.Add<Timeline>();
  hospital.ending = ending;
  const Body patient = AddPatient(stage);
  // Starts 8 short of its stopping place and faces along +z, the way it will walk. Covering that
  // in 5 s is a pace of 1.6 a second.
  Object& deer = AddActor(stage, DeerLook(), kGardenDeer + Vec3(0, 0, -8), 0).owner;
  // The signal fires long after this function has returned, so the lambda keeps its own copy of
  // this reference.
  const Ref<CreditScroller2> roll = credits;
  SampleTimeControl& blind = AddBlind(stage);

  // The shots follow one another, while Later moves the cue for the actions that go with them: the
  // blind starts 2 s into the third shot, at 6 + 8 + 2 = 16 s. The first five shots last 38.33 s
  // in total, but the credits are cued at a fixed time, so a change to a shot's length does not
  // move them.
  Storyboard(ending)
      .Loop(AudioClip::At("Audio/Ambience/HeartMonitor"), 30, 0.5f)
      // The monitor's beat, close, then the room around it.
      .Shot(6, {.from = {-0.5f, 1.52f, -0.45f},
                .to = {{-0.62f, 1.48f, -0.75f}},
                .look = kMonitor + Vec3(0, 1.42f, 0),
                .fieldOfView = 32})
      .Shot(8, {.from = {-2.2f, 2.4f, 2.6f}, .to = {{-1.8f, 2.1f, 2}}, .look = kPillow, .fieldOfView = 48})
      .Loop(AudioClip::At("Audio/Ambience/Birds"), kEndingSeconds, 0.4f)
      .Shot(8, {.from = kPillow + Vec3(1.1f, 1.1f, 1.3f), .look = kPillow + Vec3(0, 0.1f, 0.4f), .fieldOfView = 42})
      .Later(2)
      // Waking: breathing again, and glancing about.
      .Cast(patient.owner)
      .Control(blind, kBlindSeconds)
      .Shot(8, {.from = {-1, 1.6f, -0.2f}, .look = kGardenDeer + kUp, .fieldOfView = 40})
      .Walk(deer, kGardenDeer, 5)
      .Later(5.5f)
      .Rotate(deer, {0, -90, 0}, 1)
      // The camera turns after the deer as it goes.
      .Shot(8.333332f, {.from = kGardenDeer + Vec3(-3, 1.2f, 1.5f),
                        .look = kGardenDeer + kUp,
                        .lookTo = {{kGardenDeer + Vec3(7, 1, 4.5f)}},
                        .fieldOfView = 40})
      .Play(deer, "Bellow")
      .Sound(AudioClip::At("Audio/Voices/Deer/Call"))
      .Later(2.5f)
      .Play(deer, "Move")
      .Walk(deer, kGardenDeer + Vec3(16, 0, 10), 9)
      .At(Hospital::kCreditsTime)
      .Signal([roll] {
        // Nothing in this scene's setup starts the roll before this signal; the text and its music
        // begin together.
        roll->StartCredit();
        roll->PlayBGM();
      })
      .Shot(kEndingSeconds - Hospital::kCreditsTime,
            {.from = {-2.6f, 2.6f, -2.4f}, .to = {{-1.8f, 1.9f, 2.4f}}, .look = kWindow, .fieldOfView = 50});
}

void HospitalScene(Scene& scene) {
  scene.Create("Sun", kZero, Euler(40, -70, 0)).Add<Light>().type = Light::Type::Sun;
  Atmosphere& air = scene.Create("Air").Add<Atmosphere>();
  // Points toward the sun, against the light's own direction, so its angles must match those of
  // the Sun object. The light travels along about (-0.72, -0.64, 0.26), which brings it in through
  // the window wall.
  air.sunDirection = Euler(40, -70, 0) * kBack;
  air.shadowRange = 12;
  AddCameraRig(scene);
  Object& ward = scene.Create("Ward");
  AddStageProp(ward, "Room", kZero, Room);
  AddStageProp(ward, "Bed", kBed, Bed);
  AddStageProp(ward, "Monitor", kMonitor, Monitor);
  // The visitors leave the card and the glass on either side of the flowers.
  AddStageProp(ward, "Table", {0.95f, 0, -1.3f}, Table).Add<RandomMirror>();
  AddStageProp(ward, "Drip", {1.0f, 0, -0.6f}, Drip);
  Garden(scene);

  // The roll and the Hospital component are made before Ending is called, since it wires both into
  // the timeline.
  CreditScroller2& credits = AddCreditsRoll(scene);
  auto& hospital = scene.Create("Hospital").Add<Hospital>();
  hospital.creditScroller = credits;
  hospital.LoadBlack =
      AddPlate(AddScreen(scene.Create("Load Black"), CanvasOrder::Cover), "Black", kBlack, {}, 0).object;
  // Hidden from the start, or the black plate would cover the scene.
  hospital.LoadBlack->SetActive(false);
  Ending(scene, hospital, credits);
  // The panel and its popups, unless the HUD brought them.
  if (!Find<SteamAchievements>()) AddAchievements(scene);
}

const SceneRecipe kHospital(SceneName::Hospital, HospitalScene);

}  // namespace
}  // namespace vandrel
