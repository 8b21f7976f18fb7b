/*
 * Models a loaf with legs and antlers, scripts its three shots of 2.6, 2.4 and 2.8 seconds, and
 * registers the script for the Bread cut-scene in every era. The script places the stage first,
 * because the positions after it are in the stage's axes, then creates cast and effects, and last
 * queues what they do. `Later` moves the board's time on by the length of the action before it, so
 * the deer is gone before the door sounds and one hop ends where the next begins.
 */
#include "content/actors/animals/deer.h"
#include "content/art/effects/particle_kit.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/scenes/city/city_feature.h"

namespace vandrel {
namespace {

using namespace Palette;

/// The bakery's door, in the stage's axes.
constexpr Vec3 kDoor{0, 0, -6.2f};

AudioClipPtr Clip(const std::string& path) { return AudioClip::At("Audio/" + path); }

/// A fresh loaf on four stubby legs, with the deer's antlers and eyes.
void Loaf(Model& model) {
  const std::vector<Vec2> slice = {{-0.27f, -0.2f}, {0.27f, -0.2f},  {0.33f, 0.14f}, {0.3f, 0.3f},
                                   {0.13f, 0.38f},  {-0.13f, 0.38f}, {-0.3f, 0.3f},  {-0.33f, 0.14f}};
  // The slice reaches from 0.2 below its centre to 0.38 above, so at height 0.55 the bread spans
  // 0.35 to 0.93: the legs end at its underside and the antlers start just inside its top. The
  // test on the normal browns the upward faces alone.
  model.Extrude(kUp * 0.55f, slice, 1.1f, Tan).Paint(Fawn, [](Vec3, Vec3 normal) { return normal.y > 0.3f; });
  model.Ball({0.11f, 0.68f, 0.56f}, {0.03f, 0.04f, 0.015f}, Black, 6).Mirror();
  model.Tube({0.22f, 0.35f, 0.4f}, {0.22f, 0, 0.42f}, 0.05f, 0.04f, Tan).Mirror().Repeat(2, kBack * 0.8f);
  model.Tube({0.12f, 0.9f, 0.35f}, {0.32f, 1.3f, 0.3f}, 0.04f, 0.025f, Cream, 4).Mirror();
  model.Tube({0.24f, 1.12f, 0.32f}, {0.38f, 1.2f, 0.5f}, 0.03f, 0.02f, Cream, 4).Mirror();
}

/// The deer trots into the bakery; the chimney smokes, the oven rings, and out hops a loaf with antlers.
void Script(Object& stage, Storyboard& board) {
  SetStage(stage, Sites::kBreadZone, 14);
  Object& deer = AddActor(stage, DeerLook(), {0.6f, 0, 3}, 180).owner;
  Object& loaf = AddStageProp(stage, "Loaf", kDoor, Loaf);
  Object& flour = stage.AddChild("Flour", kDoor + Vec3(0.6f, 1.2f, 3));
  Fx::Continuous(Fx::Puffs(flour, White, 1.1f, 2), 25).unscaledTime = true;
  // The oven roars: smoke pours off the roof and the shop glows.
  Object& chimney = stage.AddChild("Chimney", kDoor + Vec3(1.5f, 8.5f, -3));
  Fx::Continuous(Fx::Smoke(chimney, 2.4f, 2), 16).unscaledTime = true;
  Object& oven = stage.AddChild("Oven", kDoor + Vec3(0, 1.4f, 2.6f));
  Fx::Flash(oven, Orange, 2.6f).unscaledTime = true;
  // Off from the moment they are made, so they give nothing until the board shows them in the
  // second shot.
  for (Object* effect : {&flour, &chimney, &oven}) effect->SetActive(false);

  board.Shot(2.6f, {.from = {2.5f, 1.4f, 6.5f}, .to = {{1.5f, 1.6f, 5}}, .look = {0, 1, -3}, .fieldOfView = 48});
  board.Hide(loaf)
      .Hide(flour)
      .Hide(chimney)
      .Hide(oven)
      .Walk(deer, kDoor + kForward * 0.4f, 2.2f)
      .Later(2.2f)
      .Hide(deer);
  board.Sound(Clip("Actions/Door"));

  board.Shot(2.4f, {.from = {4.5f, 1.8f, 4}, .to = {{3.5f, 2.2f, 2.5f}}, .look = {-0.3f, 4.4f, -6}, .fieldOfView = 60});
  board.Show(flour, 2.4f).Show(chimney, 2.4f).Loop(Clip("Ambience/Fire"), 2.4f, 0.6f);
  board.Shake({.strength = 0.05f, .seconds = 2});
  board.Later(0.6f).Show(oven, 0.4f).Later(1.2f).Sound(Clip("UI/Tick"), 1, 1.4f).Show(oven, 0.3f);

  board.Shot(2.8f, {.from = {1.2f, 0.5f, 3.2f}, .to = {{1.6f, 0.7f, 4.2f}}, .look = {0, 0.7f, -3}, .fieldOfView = 44});
  // The hop's 0.6 seconds and the `Later` after it must stay equal, or the next hop would start
  // early or leave a gap.
  board.Show(loaf).Sound(Clip("Actions/Door")).Leap(loaf, {0, 0, -2.5f}, 1.2f, 0.6f).Later(0.6f);
  board.Sound(Clip("Actions/Boing")).Leap(loaf, {0, 0, 0}, 0.6f, 0.5f).Later(0.5f);
  board.Sound(Clip("Actions/Boing"), 1, 1.2f)
      .Rotate(loaf, {0, 20, 0}, 0.3f)
      .Later(0.4f)
      .Rotate(loaf, {0, -20, 0}, 0.3f);
}

const CityFeature kBreadCutScene("Bread cut-scene", CityStage::CutScenes,
                                 [](Scene&, EraType) { AddCutScene(PlayableType::Bread, Script); });

}  // namespace
}  // namespace vandrel
