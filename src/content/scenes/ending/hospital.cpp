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
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr float kEndingSeconds = 100;
constexpr Vec3 kBed{0, 0, 0};
constexpr Vec3 kPillow{0, 0.72f, -0.85f};
constexpr Vec3 kWindow{2.6f, 1.5f, 0.3f};
constexpr Vec3 kGardenDeer{9, 0, 1.5f};

void Room(Model& room) {
  room.Box({0, -0.05f, 0}, {6, 0.1f, 6}, Palette::Sand);
  room.Box({0, 1.5f, -3}, {6, 3, 0.1f}, Palette::Mint);
  room.Box({-3, 1.5f, 0}, {0.1f, 3, 6}, Palette::Mint);
  room.Box({0, 3.05f, 0}, {6, 0.1f, 6}, Palette::White);
  // The window wall, with its opening toward the garden.
  room.Box({3, 0.45f, 0}, {0.1f, 0.9f, 6}, Palette::Mint);
  room.Box({3, 2.7f, 0}, {0.1f, 0.6f, 6}, Palette::Mint);
  room.Box({3, 1.65f, -2}, {0.1f, 1.5f, 2}, Palette::Mint);
  room.Box({3, 1.65f, 2.3f}, {0.1f, 1.5f, 1.4f}, Palette::Mint);
  room.Box({3, 1.65f, 0.3f}, {0.16f, 1.5f, 0.08f}, Palette::White);
  room.Box({3, 0.92f, 0.3f}, {0.3f, 0.06f, 2.6f}, Palette::White);
}

void Bed(Model& bed) {
  bed.Box({0, 0.45f, 0}, {1.1f, 0.25f, 2.1f}, Palette::White, 0.05f);
  bed.Box({0, 0.28f, 0}, {1.15f, 0.08f, 2.15f}, Palette::Silver);
  bed.Tube({0.52f, 0, 1}, {0.52f, 0.3f, 1}, 0.03f, 0.03f, Palette::Silver).Mirror();
  bed.Tube({0.52f, 0, -1}, {0.52f, 0.3f, -1}, 0.03f, 0.03f, Palette::Silver).Mirror();
  bed.Box({0, 0.8f, -1.05f}, {1.15f, 0.8f, 0.06f}, Palette::Silver, 0.03f);
  bed.Box(kPillow - Vec3(0, 0.1f, 0), {0.7f, 0.14f, 0.4f}, Palette::Ice, 0.06f);
  bed.Box({0, 0.6f, 0.35f}, {1.12f, 0.08f, 1.4f}, Palette::Sky, 0.03f);
}

void Monitor(Model& monitor) {
  monitor.Tube(kZero, kUp * 1.2f, 0.04f, 0.03f, Palette::Silver);
  monitor.Box({0, 1.4f, 0}, {0.5f, 0.38f, 0.2f}, Palette::Charcoal, 0.03f);
  monitor.Panel({0, 1.4f, 0.101f}, {0.42f, 0.3f}, kForward, Glow(Palette::Black));
  monitor.Profile({0, 1.4f, 0.104f}, {{-0.19f, 0}, {-0.06f, 0}, {-0.03f, 0.1f}, {0, -0.09f}, {0.03f, 0}, {0.19f, 0}},
                  0.012f, Glow(Palette::Lime));
}

void Table(Model& table) {
  table.Box({0, 0.55f, 0}, {0.5f, 0.05f, 0.5f}, Palette::Tan);
  table.Box({0, 0.27f, 0}, {0.44f, 0.5f, 0.44f}, Palette::Brown);
  table.Lathe({0, 0.58f, 0}, {{0.06f, 0}, {0.05f, 0.18f}, {0.03f, 0.2f}}, Palette::Ice, 8);
  table.Ball({0, 0.85f, 0}, 0.09f, Palette::Yellow, 6);
  table.Ball({0.05f, 0.8f, 0.03f}, 0.07f, Palette::Pink, 6);
}

void Garden(Scene& scene) {
  Object& garden = scene.Create("Garden");
  AddStageProp(garden, "Lawn", kZero, [](Model& lawn) {
    lawn.Box({20, -0.1f, 0}, {34, 0.2f, 60}, Palette::Grass).Mottle(0.05f);
    lawn.Box({14, 0.01f, 0}, {1.6f, 0.02f, 60}, Palette::Sand);
  });
  constexpr Vec3 kTrees[] = {{8, 0, -6}, {12, 0, 7}, {17, 0, -2}, {22, 0, 9}, {26, 0, -8}, {30, 0, 3}};
  for (int i = 0; i < std::ssize(kTrees); ++i) {
    PlaceFixture(garden, i % 2 ? *BlossomTree() : *LeafyTree(), kTrees[i], i * 50.f);
  }
  PlaceFixture(garden, *Bush(), {6, 0, -2.5f});
  PlaceFixture(garden, *Flowers(1), {5.5f, 0, 3});
}

Object& AddCameraRig(Scene& scene) {
  Object& lens = scene.Create("Main Camera", {-2, 2, 2.5f}, LookRotation(kPillow - Vec3(-2, 2, 2.5f)));
  lens.SetTag(std::string(Camera::kMainTag));
  lens.Add<Camera>().fieldOfView = 50;
  lens.Add<CameraBrain>();
  lens.Add<CameraBrainChanger>();
  return lens;
}

/// The patient lies with a bandage on the head, where the acorn fell, and the head on the pillow.
Body AddPatient(Object& stage) {
  Object& patient = stage.AddChild("Patient", kPillow + Vec3(0, 0.05f, 1.85f), Euler(-90, 0, 0));
  const Body body = Avatar(patient, AvatarKind::You);
  AddStageProp(body.Bone("Head"), "Bandage", kZero, [](Model& bandage) {
    bandage.Ring({0, 0.06f, 0}, 0.145f, 0.05f, Palette::White, 12).Scale({1, 0.6f, 1.1f});
  });
  return body;
}

void Ending(Scene& scene, Hospital& hospital, CreditScroller2& credits) {
  Object& stage = scene.Create("Ending");
  Timeline& ending = stage.Add<Timeline>();
  hospital.ending = ending;
  const Body patient = AddPatient(stage);
  Object& deer = AddActor(stage, DeerLook(), kGardenDeer + Vec3(0, 0, -8), 0).owner;
  const Ref<CreditScroller2> roll = credits;

  Storyboard(ending)
      .Loop(AudioClip::At("Audio/Ambience/HeartMonitor"), 30, 0.5f)
      .Shot(
          6,
          {.from = {1.3f, 1.5f, -1.4f}, .to = {{1.2f, 1.45f, -1.1f}}, .look = {0.95f, 1.4f, -1.6f}, .fieldOfView = 30})
      .Shot(8, {.from = {-2.2f, 2.4f, 2.6f}, .to = {{-1.8f, 2.1f, 2}}, .look = kPillow, .fieldOfView = 48})
      .Loop(AudioClip::At("Audio/Ambience/Birds"), kEndingSeconds, 0.4f)
      .Shot(8, {.from = kPillow + Vec3(1.1f, 1.1f, 1.3f), .look = kPillow + Vec3(0, 0.1f, 0.4f), .fieldOfView = 42})
      .Later(2)
      // Waking: breathing again, and glancing about.
      .Cast(patient.owner)
      .Shot(8, {.from = {-1, 1.6f, -0.2f}, .look = kGardenDeer + kUp, .fieldOfView = 40})
      .Walk(deer, kGardenDeer, 5)
      .Later(5.5f)
      .Rotate(deer, {0, -90, 0}, 1)
      .Shot(8.333332f, {.from = kGardenDeer + Vec3(-3, 1.2f, 1.5f), .look = kGardenDeer + kUp, .fieldOfView = 40})
      .Play(deer, "Bellow")
      .Sound(AudioClip::At("Audio/Voices/Deer/Call"))
      .Later(2.5f)
      .Play(deer, "Move")
      .Walk(deer, kGardenDeer + Vec3(16, 0, 10), 9)
      .At(Hospital::kCreditsTime)
      .Signal([roll] {
        roll->StartCredit();
        roll->PlayBGM();
      })
      .Shot(kEndingSeconds - Hospital::kCreditsTime,
            {.from = {-2.6f, 2.6f, -2.4f}, .to = {{-1.8f, 1.9f, 2.4f}}, .look = kWindow, .fieldOfView = 50});
}

void HospitalScene(Scene& scene) {
  scene.Create("Sun", kZero, Euler(40, -70, 0)).Add<Light>().type = Light::Type::Sun;
  Atmosphere& air = scene.Create("Air").Add<Atmosphere>();
  air.sunDirection = Euler(40, -70, 0) * kBack;
  air.shadowRange = 12;
  AddCameraRig(scene);
  Object& ward = scene.Create("Ward");
  AddStageProp(ward, "Room", kZero, Room);
  AddStageProp(ward, "Bed", kBed, Bed);
  AddStageProp(ward, "Monitor", {-0.95f, 0, -1.4f}, Monitor);
  AddStageProp(ward, "Table", {0.95f, 0, -1.3f}, Table);
  Garden(scene);

  CreditScroller2& credits = AddCreditsRoll(scene);
  auto& hospital = scene.Create("Hospital").Add<Hospital>();
  hospital.creditScroller = credits;
  hospital.LoadBlack =
      AddPlate(AddScreen(scene.Create("Load Black"), CanvasOrder::Cover), "Black", kBlack, {}, 0).object;
  hospital.LoadBlack->SetActive(false);
  Ending(scene, hospital, credits);
  // The panel and its popups, unless the HUD brought them.
  if (!Find<SteamAchievements>()) AddAchievements(scene);
}

const SceneRecipe kHospital(SceneName::Hospital, HospitalScene);

}  // namespace
}  // namespace vandrel
