/*
 * Stages a short cut-scene around the player and registers it for the gun. A global city feature
 * hands Script to AddCutScene under PlayableType::Gun. Script first puts the deer, the pistol, the
 * crate and the cans under one stage, then writes four shots that move those same objects. The
 * stage takes the player's position and yaw, so the places given below are relative to it.
 */
#include "content/actors/animals/deer.h"
#include "content/art/model.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/items/equipment/item_models.h"
#include "content/scenes/city/city_feature.h"
#include "engine/render/mesh_renderer.h"
#include "player/head_controller.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr Vec3 kCans[] = {{-0.7f, 0.95f, 6}, {0, 0.95f, 6}, {0.7f, 0.95f, 6}};
constexpr Vec3 kOnHead{0, 1.75f, 0.55f};

void Can(Model& can) {
  can.Tube(kZero, kUp * 0.3f, 0.1f, 0.1f, Red, 8);
  // A radius 0.002 wider than the can's keeps the white band in front of the red.
  can.Tube(kUp * 0.09f, kUp * 0.2f, 0.102f, 0.102f, White, 8);
  can.Ring(kUp * 0.3f, 0.08f, 0.015f, Silver, 8);
}

void Crate(Model& crate) { crate.Box(kUp * 0.4f, {2.2f, 0.8f, 0.8f}, Brown, 0.04f).Mottle(0.1f); }

/// The deer finds the pistol, which hops onto its head, and it knocks three cans off a crate.
void Script(Object& stage, Storyboard& board) {
  const Vec3 at = Flat(VandrelManager::VPosition());
  // Facing the way the player does, so that the cans stand where the deer was going.
  const float yaw = VandrelManager::Instance()->HeadControllerScript->object.EulerAngles().y;
  SetStage(stage, {at, yaw, 9}, 9);
  Object& deer = AddActor(stage, DeerLook(), kZero).owner;
  Object& pistol = stage.AddChild("Pistol", {0, 0.5f, 1.6f});
  pistol.SetLocalScale(Vec3(1.6f));
  pistol.Add<MeshRenderer>(ItemMesh(VEquipType::DesertEagle));
  AddStageProp(stage, "Crate", {0, 0, 6.2f}, Crate);
  // Filled in the order of kCans, so one index finds both a can and its starting place in the
  // third shot.
  std::vector<Object*> cans;
  for (const Vec3& place : kCans) cans.push_back(&AddStageProp(stage, "Can", place, Can));
  const AudioClipPtr shot = AudioClip::At("Audio/Guns/DesertEagle");

  // Two whole turns in 2.2, the shot's own length, leave the pistol facing as it began.
  board.Shot(2.2f, {.from = {2.2f, 0.8f, 3.4f}, .to = {{1.4f, 0.7f, 2.8f}}, .look = {0, 0.6f, 1.4f}})
      .Rotate(pistol, {0, 720, 0}, 2.2f)
      .Later(0.6f)
      .Play(deer, "Startle")
      .Later(0.9f)
      .Play(deer, "Move");
  board.Shot(1.6f, {.from = {-2.4f, 1.6f, 2.2f}, .look = {0, 1.5f, 0.4f}, .fieldOfView = 40})
      .Leap(pistol, kOnHead, 1.2f, 0.7f)
      .Scale(pistol, Vec3(1), 0.7f)
      .Sound(AudioClip::At("Audio/Actions/Equip"))
      .Later(0.8f)
      .Play(deer, "Rear")
      .Sound(AudioClip::At("Audio/UI/Fanfare"));
  board.Shot(2.4f, {.from = {0.6f, 2, -2.2f}, .look = {0, 1, 6}, .fieldOfView = 38}).Play(deer, "Move");
  for (size_t i = 0; i < cans.size(); ++i) {
    board.Later(i == 0 ? 0.5f : 0.55f).Sound(shot).Shake();
    CueEffect(board, stage, EffectType::Ricochet_Normal, kCans[i] + kUp * 0.15f);
    // Adding twice its own x sends an outer can from 0.7 to 2.1, while the middle one stays at 0.
    // All three drop from y = 0.95 to 0 and go from z = 6 to 8.5.
    board.Leap(*cans[i], kCans[i] + Vec3(kCans[i].x * 2, -0.95f, 2.5f), 1.2f, 0.6f).Rotate(*cans[i], {0, 0, 540}, 0.6f);
  }
  board.Shot(1.8f, {.from = {1.6f, 1.2f, 2.6f}, .to = {{1.2f, 1.4f, 2.2f}}, .look = {0, 1.5f, 0}}).Play(deer, "Bellow");
}

const CityFeature kGunCutScene("Gun cut-scene", CityStage::CutScenes,
                               [](Scene&, EraType) { AddCutScene(PlayableType::Gun, Script); });

}  // namespace
}  // namespace vandrel
