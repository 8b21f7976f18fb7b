// The arena's gates: the dog's in the normal era, and the deer's in the future, where a dog's hologram stands until
// the city has reached level A.

#include "combat/bosses/boss_deer_gate.h"
#include "combat/bosses/boss_dog_gate.h"
#include "content/actors/animals/farm_animals.h"
#include "content/actors/animals/wild_animals.h"
#include "content/actors/bosses/boss_dog_actor.h"
#include "content/art/effects/particle_kit.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "world/city_timeline_manager.h"
#include "world/event_zone.h"

namespace vandrel {
namespace {

using namespace Palette;

/// Where the giant stands, facing the south gate.
constexpr Vec3 kGiant = Sites::kArenaFloor.position + Vec3(0, 0, 8);
// Both eras build their gate from this point, so the dog's trigger and the deer's way in cover the
// same ground.
constexpr Vec3 kGateInside = Sites::kArenaGate.position + Vec3(0, 0, 4);

// Returns a child with a trigger box but nothing that reacts to it; the caller adds that component
// to the returned object. The box is 4 high and its centre is raised by 2, so it reaches from the
// object's own height up to 4.
Object& AddGateTrigger(Object& parent, std::string name, Vec3 where) {
  Object& gate = parent.AddChild(std::move(name), where);
  gate.SetLayer(Layer::Volume);
  gate.Add<BoxCollider>(Vec3(8, 4, 3), kUp * 2).SetTrigger(true);
  return gate;
}

/// The dog whistles; a sheep, two cows and two bears answer, pile up and become its giant.
void Assemble(Object& stage, Storyboard& board) {
  // The stage shares its place and heading with the boss that the normal era adds, so a figure at
  // the stage's origin with no turn stands where the real giant will.
  SetStage(stage, {kGiant, 180, 30}, 30);
  Object& dog = AddActor(stage, DogLook(), {-3, 0, 14}, 180, 2.5f).owner;
  struct Runner {
    QuadrupedLook look;
    Vec3 from;
  };
  const Runner runners[] = {{SheepLook(), {-18, 0, 4}},
                            {CowLook(), {18, 0, 6}},
                            {CowLook(), {16, 0, -6}},
                            {BearLook(), {-16, 0, -8}},
                            {BearLook(), {-4, 0, -22}}};
  // The refs are kept because the same five animals are cued again in three later loops: to walk,
  // to leap and to hide.
  Refs<Object> cast;
  for (const Runner& runner : runners) cast.push_back(AddActor(stage, runner.look, runner.from, 0, 2).owner);
  Object& giant = AddBossDogFigure(stage, kZero, 0);

  // The giant's figure exists from the start of the stage, so it has to be hidden until the last
  // shot shows it.
  board.Shot(2.6f, {.from = {-8, 2.5f, 21}, .to = {{-6, 2.5f, 20}}, .subject = dog, .look = kUp * 1.5f})
      .Hide(giant)
      .Play(dog, "Bellow")
      .Sound(AudioClip::At("Audio/Voices/Dog/Call"))
      .Later(1.2f)
      .Sound(AudioClip::At("Audio/Voices/Dog/Attack"));
  board.Shot(3, {.from = {0, 7, 24}, .to = {{0, 9, 21}}, .look = {0, 1, 0}, .fieldOfView = 55});
  for (const Ref<Object>& runner : cast) {
    // Each animal stops 2 units from the centre on the line it came in by, which leaves them in a
    // ring instead of on one spot. The sheep from (-18, 0, 4) ends near (-1.95, 0, 0.43). A runner
    // must not start at the centre, where it would have no direction.
    board.Walk(*runner, Normalized(runner->LocalPosition()) * 2, 1.6f);
  }
  // Matches the 1.6 of the walk, so the leaps begin as the walkers arrive.
  board.Later(1.6f);
  for (const Ref<Object>& runner : cast) board.Play(*runner, "Leap").Leap(*runner, kUp * 4, 3, 0.7f);
  board.Leap(dog, kUp * 11, 4, 1.6f).Sound(AudioClip::At("Audio/Actions/Boing"));
  // Matches the 0.7 of the animals' leap: the burst goes off as they meet in the air, and covers
  // their vanishing.
  CueEffect(board.Later(0.7f), stage, EffectType::SheepSummon, kUp * 5, 4);
  board.Shake();
  for (const Ref<Object>& runner : cast) board.Hide(*runner);
  // The dog's leap is longer, at 1.6, so it is hidden 1.0 into it, while still in flight.
  board.Later(0.3f).Hide(dog);
  board.Shot(3.4f, {.from = {6, 2, 19}, .to = {{4, 3, 16}}, .look = {0, 7, 0}, .fieldOfView = 55})
      .Show(giant)
      .Cast(giant)
      .Sound(AudioClip::At("Audio/Steps/Giant"))
      .Shake()
      .Later(0.9f)
      .Play(giant, "Punch Both")
      .Later(1)
      .Sound(AudioClip::At("Audio/Hits/HeavyImpact"))
      .Shake();
}

const CityFeature kBossGates("Boss gates", CityStage::CutScenes, [](Scene& scene, EraType era) {
  Object& root = scene.Create("Boss gates");
  // The manager must already be in the scene, as the result is dereferenced at once. Building in
  // the last stage lets features of the earlier ones provide it.
  CityTimelineManager& cutScenes = *Find<CityTimelineManager>();
  if (era == EraType::Normal) {
    Object& boss = AddBossDog(root, kGiant, 180);
    Object& gate = AddGateTrigger(root, "BossDogGate", kGateInside);
    auto& dogGate = gate.Add<BossDogGate>();
    dogGate.Dog_Sit = AddSittingDog(root, Sites::kArenaGate.position + Vec3(-4, 0, 3), 150);
    cutScenes.bossDogGate = dogGate;
    // The giant takes its place as the cut-scene ends, or is skipped.
    AddCutScene(PlayableType::BossDog, [boss = Ref(boss)](Object& stage, Storyboard& board) {
      Assemble(stage, board);
      // Queued after everything in Assemble. The lambda holds a Ref and tests it, since the boss
      // may be gone by the time the signal comes.
      board.Signal([boss] {
        if (boss) boss->SetActive(true);
      });
    });
  }
  if (era == EraType::Future) {
    // Unlike the dog's gate, this object has no collider. Trigger, zone and sparks sit on the
    // child that gateObject refers to, so switching that child leaves the gate component's own
    // object alone.
    Object& gate = root.AddChild("BossDeerGate", kGateInside);
    auto& deerGate = gate.Add<BossDeerGate>();
    Object& way = AddGateTrigger(gate, "Way in", kZero);
    way.Add<EventZone>().zoneType = ZoneType::BossDeer;
    Fx::Continuous(Fx::Sparks(way, Glow(Magenta), 0.4f, 0), 25);
    deerGate.gateObject = way;
    // A child of the root, so it doesn't depend on the way in being active. At 2 units from the
    // trigger's centre it stands clear of the box, which reaches 1.5.
    deerGate.dogHolo = AddDogHologram(root, kGateInside + kBack * 2);
    cutScenes.bossDeerGate = deerGate;
  }
});

}  // namespace
}  // namespace vandrel
