/*
 * Plays the opening: a passer-by shelters a deer with an umbrella and is struck by lightning, and
 * a glowing ball goes into the deer's head. Small functions model the props, and `Opening` creates
 * them all before the first shot, apart from the bolt, then queues three shots of 3, 3.2 and 3.4
 * seconds. The cut-scene belongs to level E and to the Normal era.
 */
#include "content/actors/animals/deer.h"
#include "content/actors/person.h"
#include "content/art/effects/particle_kit.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/scenes/city/city_feature.h"

namespace vandrel {
namespace {

using namespace Palette;

// Where the cloud comes to rest and where the bolt starts; moving it moves both.
constexpr Vec3 kCloud{0, 4.6f, 0.2f};
/// Where the passer-by stops, and where the umbrella is held out to.
constexpr Vec3 kBeside{1.45f, 0, 0.5f};
constexpr Vec3 kShelter{0.45f, 1.55f, 0.4f};

void Cloud(Model& cloud) {
  for (const Vec3& lump : {Vec3(0, 0.2f, 0), Vec3(-0.9f, 0, 0.2f), Vec3(0.9f, 0, -0.1f), Vec3(0.2f, -0.1f, 0.6f)}) {
    cloud.Ball(lump, {0.85f, 0.55f, 0.75f}, Slate, 7).Roughen(0.06f).Mottle(0.08f);
  }
}

void Umbrella(Model& umbrella) {
  umbrella.Tube(kZero, kUp * 1.45f, 0.02f, 0.015f, Charcoal);
  umbrella.Lathe(kUp * 0.95f, {{0.85f, 0}, {0.6f, 0.24f}, {0.04f, 0.38f}}, Red, 8);
}

void Bolt(Model& bolt) {
  // The corners are in the stage's axes, which is why the prop is placed at zero. The last one is
  // the point where the spirit appears and the flashes go off.
  const Vec3 corners[] = {kCloud,       {0.9f, 3.6f, 0.3f}, {0.6f, 3.2f, 0.4f}, {1.6f, 2.5f, 0.4f}, {1.2f, 2.2f, 0.5f},
                          kBeside + kUp};
  for (size_t i = 1; i < std::size(corners); ++i) bolt.Tube(corners[i - 1], corners[i], 0.08f, 0.06f, Glow(Butter), 4);
}

void Shoes(Model& shoes) { shoes.Box({0.11f, 0.05f, 0.04f}, {0.12f, 0.1f, 0.28f}, Black, 0.03f).Mirror(); }

void AddRain(Object& cloud) {
  ParticleSystem& rain = Fx::Continuous(Fx::Sparks(cloud, Sky, 0.3f, 0), 90);
  // The quarter turn about x points the emitter's forward axis at the ground.
  rain.shape = {.kind = EmitterShape::Kind::Box, .size = {2.4f, 1.4f, 0.1f}, .rotation = Euler(90, 0, 0)};
  rain.speed = 8;
  rain.drag = 0;
  rain.size = 0.025f;
  // At speed 8 without drag a drop falls 4 units in this time, from the cloud at 4.6 to about 0.6
  // above the ground.
  rain.lifetime = 0.5f;
  rain.unscaledTime = true;
}

/// A passer-by gives a deer the only umbrella in town, and takes the lightning that was meant for it. What is left of
/// them moves into the deer, whose neck is never the same again.
void Opening(Object& stage, Storyboard& board) {
  SetStage(stage, Sites::kPlayerStart, 12);
  // The whole body is kept, not just its owner, because the last shot needs its skeleton and head
  // bone.
  const Body deer = AddActor(stage, DeerLook(), kZero);
  Object& person = AddActor(stage, PersonLook(1), kBeside + kRight * 3.6f, -90).owner;
  Object& cloud = AddStageProp(stage, "Cloud", kCloud + kLeft * 3, Cloud);
  AddRain(cloud);
  const Vec3 carried{-0.25f, 1.15f, 0.25f};
  Object& umbrella = AddStageProp(stage, "Umbrella", person.LocalPosition() + carried, Umbrella);
  Object& shoes = AddStageProp(stage, "Shoes", kBeside, Shoes);
  shoes.SetLocalEulerAngles({0, -90, 0});
  Object& spirit = AddStageProp(stage, "Spirit", kBeside + kUp, [](Model& m) { m.Ball(kZero, 0.13f, Glow(Butter)); });

  board.Shot(3, {.from = {0.5f, 1.6f, 8.5f}, .to = {{1, 1.6f, 7}}, .look = {1, 2.4f, 0}});
  board.Play(deer.owner, "Graze", 0).Move(cloud, kCloud, 1.6f).Loop(AudioClip::At("Audio/Ambience/Wind"), 5.5f);
  // The umbrella is not attached to the person. It keeps its place in the hand because it has the
  // same offset, distance and 2.6 seconds, and a linear ease to match the walk.
  board.Walk(person, kBeside, 2.6f).Move(umbrella, kBeside + carried, 2.6f, Ease::Linear);
  board.At(1.5f).Play(deer.owner, "Move", 0.4f).Sound(AudioClip::At("Audio/Voices/Deer/Call"));

  board.Shot(3.2f, {.from = {1.6f, 1.2f, 5.4f}, .to = {{1.3f, 1.2f, 4.8f}}, .look = {0.7f, 1.8f, 0}});
  board.Play(person, "Offer", 0.5f).Move(umbrella, kShelter, 0.6f).Rotate(umbrella, {0, 0, 18}, 0.6f);
  // The umbrella reached the deer at 3.6, so the bolt finds the person uncovered. At 4.95 the
  // second effect covers the swap of the person for shoes and spirit.
  board.At(4.5f).Show(AddStageProp(stage, "Lightning", kZero, Bolt), 0.35f).Play(person, "Startle", 0.03f).Shake();
  CueEffect(board, stage, EffectType::LightningExplosion, kBeside + kUp, 0.5f);
  CueEffect(board.Later(0.45f), stage, EffectType::SheepSummon, kBeside + kUp, 0.4f);
  board.Hide(person).Show(shoes).Show(spirit).Move(spirit, kBeside + kUp * 1.7f, 1.2f);
  board.Leap(umbrella, {-5, 6, -3}, 1, 1.3f).Move(cloud, kCloud + Vec3(-14, 3, -6), 2.5f, Ease::InQuad);
  board.Later(1.3f).Hide(umbrella);

  board.Shot(3.4f,
             {.from = {2.6f, 1.3f, 4.2f}, .to = {{3, 1.2f, 5}}, .look = {0.5f, 1.3f, 0}, .lookTo = {{0.3f, 1.9f, 0}}});
  // Serves as a point of the stage because the deer stands at its origin, unturned and at scale 1.
  // Elsewhere it would have to be converted.
  const Vec3 brow = deer.skeleton.At("Head");
  board.Leap(spirit, brow, 0.5f, 0.8f).Later(0.8f).Hide(spirit);
  CueEffect(board, stage, EffectType::HumanAttack, brow, 0.7f);
  Object& head = deer.Bone("Head");
  // Read while the script runs, before any stretch has played, so the final move brings the head
  // back to its true place.
  const Vec3 rest = head.LocalPosition();
  board.Later(0.4f)
      .Sound(AudioClip::At("Audio/Actions/NeckStretch"))
      .Move(head, rest + kUp * 1.7f, 0.7f, Ease::OutElastic);
  board.Later(1.3f).Sound(AudioClip::At("Audio/Actions/Boing")).Move(head, rest, 0.6f, Ease::OutBounce);
}

const CityFeature kOpening("Opening Cut-scene", CityStage::CutScenes, [](Scene&, EraType era) {
  if (era == EraType::Normal) AddCutScene(DisasterLevel::E, Opening);
});

}  // namespace
}  // namespace vandrel
