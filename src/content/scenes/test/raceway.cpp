// The vehicle kit on its own: a lobby, a race and a showroom.

#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/scenes/test/yard.h"
#include "content/screens/kit/kit.h"
#include "content/vehicles/assembly.h"
#include "content/vehicles/vehicles.h"
#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/ui/input_utility.h"
#include "vehicles/dashel/input_manager.h"
#include "vehicles/dashel/race/demonstrator_manager.h"
#include "vehicles/dashel/race/race_manager.h"
#include "vehicles/dashel/sound_manager.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {

using namespace Dashel;

namespace {

// Each name serves twice: to register a recipe below and to reach that scene, from the lobby's
// buttons through Scenes::Load and from the race through LobbySceneName.
constexpr char kLobby[] = "Test/Race Lobby", kRace[] = "Test/Race";
// Each name is a button's words, a racer's name and the last part of a template path under
// "vehicles/", so a new entry needs a template of that name.
constexpr const char* kRacers[] = {"Sprung", "Slider", "Hover"};
// The track's middle line is an ellipse that reaches 38 from the origin along x and 56 along z.
constexpr Vec2 kTrackRadii{38, 56};
constexpr int kGates = 12;

/// What the lobby has entered for the next race.
struct Entries : std::vector<RacePlayerInfo> {};

/// The track's half width, as wide as its gates.
constexpr float kHalfWidth = 14;

// Passes the left stick on to the kit's input manager every frame, which links the game's input to
// the vehicles.
class StickDriver : public Component {
  void OnFrame() override { InputManager::Instance()->Update_Handle(InputUtility::LeftStick()); }
};

// Declared ahead of its definition because TrackMarks needs it to find the start line.
Vec3 OnTrack(float gate);

/// A line `width` wide round the track's middle, `offset` out from it.
void TrackLine(Model& model, float offset, float width, Color color, Color other, float height) {
  // An even number, so that the two alternating colours still alternate where the ring closes. The
  // last quad ends at step 96, a full 360 degrees, and so meets the first.
  constexpr int kSegments = 96;
  const auto at = [&](int step, float out) {
    const Vec3 round = AngleAxis(step * 360.f / kSegments, kUp) * kLeft;
    return Vec3(round.x * (kTrackRadii.x + out), height, round.z * (kTrackRadii.y + out));
  };
  for (int step = 0; step < kSegments; ++step) {
    const float in = offset - width / 2, out = offset + width / 2;
    // Passing the same colour twice gives an unbroken line, while two colours give stripes; with
    // the tarmac's own colour as the second, the middle line looks dashed.
    model.Polygon({at(step, in), at(step, out), at(step + 1, out), at(step + 1, in)}, kUp, step % 2 ? other : color);
  }
}

// Both edges of the track get the same marks, mirrored by `side`. Outward from the middle line,
// the white line lies at 13, the kerb runs from 14 to 15.2 and the verge from 15 to 21. Kerb and
// verge overlap by 0.2, which is why the kerb lies at 0.03, above the verge's 0.02.
Mesh TrackMarks() {
  using namespace Palette;
  Model model;
  for (const float side : {-1.f, 1.f}) {
    TrackLine(model, side * (kHalfWidth - 1), 0.4f, White, White, 0.02f);
    TrackLine(model, side * (kHalfWidth + 0.6f), 1.2f, Red, White, 0.03f);
    TrackLine(model, side * (kHalfWidth + 4), 6, Lerp(Grass, Green, 0.2f), Grass, 0.02f);
  }
  TrackLine(model, 0, 0.25f, Butter, Asphalt, 0.02f);
  // The start line, across the first gate.
  const Vec3 start = OnTrack(0);
  // At gate 0 the track crosses the x axis and runs along z, so a box that is long in x spans it
  // without being turned.
  model.Box(start + kUp * 0.02f, {kHalfWidth * 2, 0.01f, 1.2f}, White);
  return model.Build();
}

/// Tarmac to the horizon with the oval marked on it, its grass infield and verges, and trees round the rim.
void AddCircuit(Scene& scene) {
  // AddBlock takes the bottom of the block, so a base 4 down and a height of 4 put the tarmac's
  // top at y = 0, the level that the marks are laid just above.
  Object& ground = AddBlock(scene, "Tarmac", kDown * 4, {300, 4, 300});
  ground.SetLayer(Layer::Ground);
  ground.Get<MeshRenderer>()->tint = Palette::Asphalt;
  ground.Get<MeshRenderer>()->castShadows = false;
  Object& infield = AddBlock(scene, "Infield", kZero, {34, 0.02f, 60});
  // Its half sizes, 17 and 30, stay inside the track's inner edge, which crosses the axes at 38 -
  // 14 = 24 and 56 - 14 = 42.
  infield.SetTag(BaseController::kOffRoadTag);
  infield.Get<MeshRenderer>()->tint = Palette::Grass;
  scene.Create("Track marks").Add<MeshRenderer>(Shared<Mesh>("Test/Track marks", TrackMarks)).castShadows = false;
  AddRim(scene);
}

// What the race and the showroom have in common; the lobby takes AddCircuit alone. The screen is
// returned so that each scene can put its own buttons on it.
Object& AddRaceway(Scene& scene) {
  AddCircuit(scene);
  AddKitManagers(scene);
  Object& kit = scene.Create("Kit");
  kit.Add<Dashel::SoundManager>();
  kit.Add<StickDriver>();
  return AddScreen(scene.Create("Screen"));
}

// The order matters to callers: the chase camera is at index 0 and the high camera at 1, and the
// showroom picks the high one by its index.
Refs<CameraController> AddCameras(Scene& scene) {
  Refs<CameraController> cameras;
  for (const bool chase : {true, false}) {
    Object& camera = scene.Create(chase ? "Chase camera" : "High camera");
    camera.Add<Camera>();
    cameras.push_back(camera.Add<CameraController>());
    cameras.back()->IsSinglePlayerCamera = chase;
    if (chase) cameras.back()->Offset = {0, 4, -9};
  }
  return cameras;
}

// Rows are 70 apart and buttons 60 high, which leaves a gap of 10; row 2 starts 160 below the top.
// No action is passed, as the managers that receive the buttons are the ones to use them.
Button& AddCornerButton(Object& screen, const char* words, int row) {
  return AddButton(screen, words, Verbatim(words), {},
                   {.place = Place::At(Anchor::TopRight, {-20, -20 - row * 70}, {320, 60})});
}

Text& AddColumnText(Object& screen, float x) {
  return AddLabel(screen, Verbatim(""), Place::At(Anchor::TopLeft, {x, -20}, {200, 200}),
                  {.align = Anchor::TopLeft, .overGame = true});
}

// Gates are 30 degrees apart, counted from the -x end of the oval. The parameter is a float so
// that places between gates can be asked for, and it wraps: gate 12 is the same place as gate 0.
Vec3 OnTrack(float gate) {
  const Vec3 round = AngleAxis(gate * 360 / kGates, kUp) * kLeft;
  return {round.x * kTrackRadii.x, kOriginHeight, round.z * kTrackRadii.y};
}

// The zone faces along the line from half a gate before it to half a gate after it, close to the
// track's direction there. Its local x therefore runs across the track, and `size` can give width,
// height and depth in that order. The tag is also the object's name, so it is moved from only
// after AddChild has used it.
Object& AddZone(Object& parent, std::string tag, float gate, Vec3 size) {
  Object& zone = parent.AddChild(tag, OnTrack(gate), LookRotation(OnTrack(gate + 0.5f) - OnTrack(gate - 0.5f)));
  zone.SetTag(std::move(tag));
  zone.Add<BoxCollider>(size).SetTrigger(true);
  return zone;
}

void AddTrack(Scene& scene, RaceManager& race) {
  race.AIWaypoints = scene.Create("Gates");
  // Counting from 1 puts the first checkpoint 30 degrees past the start and the last, gate 12, on
  // the start line itself. That last one gets the white posts.
  for (int gate = 1; gate <= kGates; ++gate) {
    Object& checkpoint = AddZone(*race.AIWaypoints, BaseController::kCheckpointTag, gate, {28, 10, 2});
    race.Checkpoints.push_back(checkpoint);
    for (const float side : {-14.f, 14.f}) {
      AddBlock(scene, "Post", Flat(checkpoint.TransformPoint(kRight * side)), {0.5f, 3, 0.5f})
          .Get<MeshRenderer>()
          ->tint = gate == kGates ? Palette::White : Palette::Orange;
    }
  }
  // Gate 6 lies half a lap from the start line.
  AddZone(scene.Create("Boosts"), "SpeedBoost", kGates / 2, {8, 4, 6});
  // A staggered grid of four: x alternates between -3 and 3 while each slot is 4 further back in
  // z. Slot 2 is at -3, -8 from the start line's middle.
  for (int slot = 0; slot < 4; ++slot) race.StartPositions.push_back(OnTrack(0) + Vec3(slot % 2 * 6 - 3, 0, -slot * 4));
}

void AddRaceScreen(Object& screen, RaceManager& race) {
  race.StartGameCountdown = AddLabel(screen, Verbatim(""), Place::Sized(600, 120), {.size = 80, .overGame = true});
  race.ScoreText1 = AddColumnText(screen, 20);
  race.ScoreText2 = AddColumnText(screen, 50);
  race.ScoreText3 = AddColumnText(screen, 220);
  race.BackButton = AddCornerButton(screen, "Back", 0);
  race.CameraChangeButton = AddCornerButton(screen, "Change camera", 1);
  race.RespawnButton = AddCornerButton(screen, "Respawn", 2);
  const Dialog result = AddDialog(screen, "Result", Verbatim("Result"), 560);
  race.EndGamePanel = result.root;
  race.EndGameRanking = AddLabel(result.body, Verbatim(""), RowPlace(220));
  race.BackToMenuButton = AddButton(result.body, "Lobby", Verbatim("Back to the lobby"));
}

const SceneRecipe kRaceScene(kRace, [](Scene& scene) {
  Object& screen = AddRaceway(scene);
  Object& manager = scene.Create("RaceManager");
  // The game's own race manager, beside the kit's, has nothing to do.
  manager.Add<VRaceManager>();
  auto& race = manager.Add<RaceManager>();
  race.LobbySceneName = kLobby;
  race.DynamicCameras = true;
  race.CameraControllers = AddCameras(scene);
  AddTrack(scene, race);
  AddRaceScreen(screen, race);

  // The exchange leaves the stored list empty, so these entries do not turn up again in a later
  // race. The loop owns the list it gets back, which makes it fine to move from each racer.
  for (RacePlayerInfo& racer : std::exchange(ProcessState<Entries>(), {})) race.Enter(std::move(racer));
  Object& models = scene.Create("Test racers");
  // Switched off before the vehicles are put under it, so that these copies stay inactive in the
  // scene and serve only as models for the race manager.
  models.SetActive(false);
  for (const std::string name : kRacers)
    race.TestBotPlayers.push_back(Template::At("vehicles/" + name).Instantiate({.parent = models}));
  race.TestHumanPlayers = {race.TestBotPlayers.front()};
});

const SceneRecipe kLobbyScene(kLobby, [](Scene& scene) {
  // Over the circuit, seen from above its far bend.
  AddCircuit(scene);
  const Vec3 eye{-30, 22, -95};
  scene.Create("Camera", eye, LookRotation(Vec3(0, 0, -10) - eye)).Add<Camera>();
  Object& menu = AddDialog(AddScreen(scene.Create("Screen")), "Lobby", Verbatim("Pick a vehicle"), 480).body;
  for (int choice = 0; choice < std::ssize(kRacers); ++choice) {
    AddButton(menu, kRacers[choice], Verbatim(kRacers[choice]), [choice] {
      // The player is entered first with id 0, then one bot per vehicle. Each id is the list's
      // size before the push, so the bots get 1, 2 and 3; this relies on the list being empty at
      // the click, which the race sees to by taking all entries out. The scene is loaded last,
      // once the list is complete.
      auto& entries = ProcessState<Entries>();
      entries.push_back({0, "You", kRacers[choice], choice});
      for (const char* bot : kRacers) entries.push_back({static_cast<int>(entries.size()), bot, bot, -1, true});
      Scenes::Load(kRace);
    });
  }
});

const SceneRecipe kShowroom("Test/Showroom", [](Scene& scene) {
  Object& screen = AddRaceway(scene);
  // Near enough to see the vehicle's wheels turn.
  AddCameras(scene)[1]->Offset = {0, 7, -11};
  for (const std::string name : kRacers) Template::At("vehicles/" + name).Instantiate({OnTrack(0)});
  auto& showroom = scene.Create("DemonstratorManager").Add<DemonstratorManager>();
  showroom.ChangeCameraButton = AddCornerButton(screen, "Change camera", 0);
  showroom.ResetVehicleButton = AddCornerButton(screen, "Reset vehicle position", 1);
  showroom.ChangeVehicleButton = AddCornerButton(screen, "Change vehicle", 2);
});

}  // namespace

}  // namespace vandrel
