/*
 * Builds the scene in which the player dresses an avatar: a glade, a person on a turntable, two
 * fixed views, the editing screen and the cut-scene that follows. CharacterEdit makes the
 * controller early and fills its fields step by step, and the panels and the cut-scene read those
 * fields while they are being built. The person and its CharacterCustomController must therefore
 * be in place before either of them is added.
 */
#include "content/scenes/character_edit/character_edit.h"

#include "content/actors/avatar/avatar.h"
#include "content/art/nature/plants.h"
#include "content/cut_scenes/cast.h"
#include "content/scenes/city/wreckable.h"
#include "content/screens/kit/kit.h"
#include "content/screens/kit/virtual_cursor.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/layers.h"
#include "framework/scene_name.h"
#include "framework/title/cursor_guide.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/controller/cursor_controller.h"
#include "packages/cinematic/virtual_camera.h"
#include "packages/touch/touch_stick.h"
#include "world/event_zone.h"

namespace vandrel {
namespace {

// Shared by the table's top and the person's feet, so that the person stands on the table at
// whatever height it has.
constexpr float kTurntableHeight = 0.08f;

void AddGlade(Scene& scene) {
  scene.Create("Sun", kZero, Euler(38, 28, 0)).Add<Light>().type = Light::Type::Sun;
  Object& glade = scene.Create("Glade");
  AddStageProp(glade, "Lawn", kZero,
               [](Model& lawn) {
                 lawn.Panel(kZero, Vec2(900), kUp, Palette::Grass);
                 for (int hill = 0; hill < 9; ++hill) {
                   // Nine hills stand 40 degrees apart on a circle of radius 120, with heights
                   // that repeat as 9, 13, 17.
                   lawn.Ball(Euler(0, hill * 40.f, 0) * kForward * 120, {55, 9.f + hill % 3 * 4, 40}, Palette::Green)
                       .Mottle(0.05f);
                 }
               })
      .Get<MeshRenderer>()
      ->castShadows = false;

  PlaceFixture(glade, *LeafyTree(), {4.5f, 0, 6}, 20, 2.6f);
  // The seed is fixed and all draws come from this one source in order, so one more draw in the
  // loop changes every plant after it.
  RandomSource random(11);
  for (int i = 0; i < 90; ++i) {
    const bool isTree = i % 3 == 0;
    // Turning by 137.5 degrees each time spreads the plants without visible rows. Every third is a
    // tree, 17 to 45 away; the rest are low plants from 3.5 outwards, which leaves the middle free
    // for the turntable. Of those, odd numbers are flowers and even ones grass: 1 and 5 give
    // flowers, 2 and 4 grass.
    const Vec3 place = Euler(0, i * 137.5f, 0) * kForward * (isTree ? random.Range(17, 45) : random.Range(3.5f, 14));
    const FixturePtr plant = isTree  ? random.Pick(std::array{LeafyTree(), BlossomTree(), FirTree()})
                             : i % 2 ? Flowers(i % 3)
                                     : GrassTuft();
    PlaceFixture(glade, *plant, place, random.Range(0, 360));
  }
}

// The two points must differ, since the direction between them gives the rotation.
Object& AddViewpoint(Scene& scene, std::string name, Vec3 position, Vec3 subject) {
  Object& viewpoint = scene.Create(std::move(name), position, LookRotation(subject - position));
  viewpoint.Add<VirtualCamera>().fieldOfView = 30;
  return viewpoint;
}

void CharacterEdit(Scene& scene) {
  AddGlade(scene);
  Object& camera = scene.Create("Main Camera");
  camera.SetTag(std::string(Camera::kMainTag));
  // Leaves out the layer on which the choices are photographed, so the pieces in the studio never
  // show in this view.
  camera.Add<Camera>().cullingMask = ~LayerMask::Of(Layer::Studio);
  camera.Add<CameraBrain>();

  auto& editor = scene.Create("Editor").Add<UIControllerDEMO>();
  editor.SetWakeOrder(1);
  // The title's tune goes on while the avatar is dressed.
  editor.object.Add<EventScript>().event_Start.Add(BGMManager::PlayBGM_Title);
  editor.voice_Male = AudioClip::At("Audio/Voices/Man/Call");
  editor.voice_Female = AudioClip::At("Audio/Voices/Woman/Call");
  editor.camFar = AddViewpoint(scene, "Far view", {-0.25f, 1.3f, -4.6f}, {-0.25f, 1.02f, 0});
  editor.camNear = AddViewpoint(scene, "Near view", {-0.08f, 1.76f, -1.55f}, {-0.08f, 1.7f, 0});

  editor.Charactor = AddStageProp(scene.Create("Stage"), "Turntable", kZero, [](Model& table) {
    table.Lathe(kZero, {{0.75f, 0}, {0.72f, kTurntableHeight}}, Palette::Cream, 16);
    table.Ring(kUp * kTurntableHeight / 2, 0.74f, 0.07f, Palette::Orange, 16);
  });
  // A child of the table, so it turns with it. Both views stand on the -z side, and 170 rather
  // than 180 leaves the person turned slightly away from them.
  Object& person = editor.Charactor->AddChild("You", kUp * kTurntableHeight, Euler(0, 170, 0));
  Avatar(person, AvatarKind::You);
  // Looked up only once Avatar has built the person. The panels and the cut-scene both use it
  // without a check.
  editor.ccc = person.Get<CharacterCustomController>();

  Object& pad = AddScreen(scene.Create("Touch Controls"), CanvasOrder::TouchControls);
  AddGroup(pad, "Look Pad").Add<TouchLookPad>();
  editor.touchControlCam = pad.Get<Canvas>();

  Object& screen = AddScreen(scene.Create("Editor Screen"));
  AddEditorPanels(screen, editor);
  CursorGuide& guide = AddVirtualCursor(screen);
  guide.cancelled.Add(editor, &UIControllerDEMO::HideAllPanels);
  editor.cursorController = guide.object.Get<CursorController>();
  AddAcornCutScene(scene, editor, screen);
}

const SceneRecipe kCharacterEdit(SceneName::CharacterEdit, CharacterEdit);

}  // namespace
}  // namespace vandrel
