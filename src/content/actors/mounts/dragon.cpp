/*
 * Assembles a dragon to ride from a quadruped's look, beating wings, a breath of fire and a calf
 * that comes along. The recipe at the end calls Mount first, since the other parts hang on the
 * bones it makes and use the AnimalController it adds. From then on that controller is what they
 * share: the wings ask it each frame whether it is flying, and the fire starts and stops with its
 * secondary attack event.
 */
#include "combat/attack_volumes.h"
#include "content/actors/animals/farm_animals.h"
#include "content/actors/animals/features.h"
#include "content/actors/animals/milk_jet.h"
#include "content/actors/mounts/mount.h"
#include "content/actors/rig/pose.h"
#include "content/art/effects/particle_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "framework/ui/sound_manager.h"
#include "packages/animal/animal_controller.h"
#include "packages/ik/head_tracking.h"
#include "world/gimmicks/cow_fly.h"

namespace vandrel {

using namespace Palette;

namespace {

constexpr Color kScales = Red * 0.88f;
// Sets both the speed of the flames and the depth of the volume that burns, so that what is seen
// and what hurts stay equally long.
constexpr float kFlameLength = 18;

void AddTailAndSpines(Model& model, const Skeleton& skeleton) {
  const Vec3 root = skeleton.At("Tail") + Vec3(0, -0.15f, 0.3f), tip = root + Vec3(0, -0.5f, -3.4f);
  model
      .Group([&] {
        model.Loft({{root, Vec2(0.42f)},
                    {root + Vec3(0, -0.4f, -1.2f), Vec2(0.28f)},
                    {root + Vec3(0, -0.65f, -2.4f), Vec2(0.15f)},
                    {tip, Vec2(0.05f)}},
                   kScales, 6);
        model.Loft({{tip + kForward * 0.1f, Vec2(0.03f)},
                    {tip + kBack * 0.1f, {0.36f, 0.06f}},
                    {tip + kBack * 0.8f, Vec2(0.01f)}},
                   Gold, 4);
        // Four spines; each step falls 0.24 over 0.62, close to the tail's own slope, so the row
        // stays on its back.
        model.Tube(root + Vec3(0, 0.2f, -0.3f), root + Vec3(0, 0.65f, -0.55f), 0.16f, 0, Gold, 4)
            .Repeat(4, Vec3(0, -0.24f, -0.62f));
      })
      .Bone("Tail");
  const Vec3 nape = skeleton.At("Neck") + Vec3(0, 0.35f, -0.05f),
             along = (skeleton.At("Head") - skeleton.At("Neck")) / 4;
  model.Tube(nape, nape + Vec3(0, 0.3f, -0.35f), 0.13f, 0, Gold, 4).Repeat(4, along * 0.9f).Bone("Neck");
}

// The tail's reach is left empty because AddTailAndSpines models one of its own. Having paws also
// chooses the sound of its steps in Mount.
QuadrupedLook DragonLook() {
  const auto face = [](Model& head) {
    AddNostrils(head, {0.3f, 0.05f, 2.3f});
    AddHorns(head, {0.45f, 0.65f, -0.3f}, {0.4f, 0.9f, -1.3f}, 0.24f);
    head.Tube({0.5f, -0.55f, 1.2f}, {0.52f, -1, 1.25f}, 0.1f, 0, White, 4).Repeat(3, kForward * 0.38f).Mirror();
  };
  return {.name = "Dragon",
          .height = 2.1f,
          .length = 1.9f,
          .girth = {0.58f, 0.6f},
          .leg = 0.16f,
          .neck = {0, 0.95f, 1.1f},
          .neckRadius = 0.27f,
          .coat = kScales,
          .belly = Butter,
          .feet = Maroon,
          .paws = true,
          .head = {.radius = 0.42f,
                   .coat = kScales,
                   .muzzleLength = 1.4f,
                   .muzzle = {0.62f, 0.42f},
                   .muzzleColor = kScales * 1.08f,
                   .nose = 0,
                   .eyePatch = Yellow,
                   .frown = 25,
                   .ears = {.length = 0.9f, .splay = 80, .inside = Gold},
                   .extras = face},
          .tail = {.reach = {}},
          .extras = AddTailAndSpines};
}

/// The right one, spread.
Mesh WingMesh() {
  const Vec3 wrist{1.9f, 0.35f, 0.7f};
  const Vec3 fingers[] = {{4.6f, 0, 0.2f}, {3.7f, 0, -1.4f}, {2.2f, 0, -1.9f}, {0, 0, -1.2f}};
  Model model;
  model.Tube(kZero, wrist, 0.15f, 0.1f, kScales, 5);
  model.Tube(wrist, wrist + Vec3(0.1f, 0.15f, 0.4f), 0.08f, 0, Cream, 4);
  // The skin is laid twice, facing up and down, so that it shows from above and from below.
  for (const Vec3& side : {kUp, kDown}) model.Polygon({kZero, wrist, fingers[3]}, side, Orange);
  for (int i = 0; i < 3; ++i) {
    model.Tube(wrist, fingers[i], 0.08f, 0.03f, kScales, 4);
    // Draws the hem in between two fingertips: the first midpoint, 4.15 out, moves a fifth of the
    // way to the wrist at 1.9, which brings it to 3.7.
    const Vec3 notch = Lerp((fingers[i] + fingers[i + 1]) / 2, wrist, 0.2f);
    for (const Vec3& side : {kUp, kDown}) {
      for (const int edge : {i, i + 1})
        model.Polygon({wrist, fingers[edge], notch}, side, Orange * (edge == i ? 1 : 0.92f));
    }
  }
  return model.Build();
}

/// Beats the wings of the animal on its object in flight, and folds them on the ground.
class Wings : public Component {
 public:
  Ref<Object> right, left;

 private:
  void OnFrame() override {
    constexpr float kBeatsPerSecond = 1.5f, kSpreadRate = 3;
    // Flying counts as 1 and not flying as 0, so opening or folding takes a third of a second.
    // MoveTowards stops exactly on its target, which the test for spread == 1 needs.
    spread = MoveTowards(spread, object.Get<AnimalController>()->IsFlying(), kSpreadRate * Time::Delta());
    beat += Lerp(0.25f, kBeatsPerSecond, spread) * Time::Delta();
    // Must come before the wrap below, which takes beat back under 1 and would hide the end of the
    // beat.
    if (beat >= 1 && spread == 1) SoundManager::PlaySound_Soft(AudioClip::At("Audio/Actions/Wingbeat"));
    beat = Repeat(beat, 1);
    const Vec3 angles = Lerp(Vec3(0, 35, 42 + 3 * Wave(beat)), Vec3(0, 0, 10 - 38 * Wave(beat)), spread);
    const float span = Lerp(0.6f, 1, spread);
    right->SetLocal(right->LocalPosition(), Euler(angles), Vec3(span));
    // The one mesh is a right wing, so the left is mirrored by a negative x scale. A mirror across
    // x reverses turns about y and z, and the turn about x is 0 here, so negating all the angles
    // gives the matching pose.
    left->SetLocal(left->LocalPosition(), Euler(-angles), {-span, span, span});
  }

  float spread = 0;
  float beat = 0;
};

void AddWings(const Body& dragon) {
  auto& wings = dragon.owner.Add<Wings>();
  wings.right = dragon.Bone("Chest").AddChild("Wing", {0.45f, 0.35f, 0.6f});
  wings.left = dragon.Bone("Chest").AddChild("Wing", {-0.45f, 0.35f, 0.6f});
  for (const auto& wing : {wings.right, wings.left}) wing->Add<MeshRenderer>(Shared<Mesh>("Dragon/Wing", WingMesh));
}

void AddBreath(const Body& dragon) {
  Object& mouth = dragon.Bone("Head").AddChild("Mouth", {0, -0.3f, 1}, Euler(14, 0, 0));
  ParticleSystem& flame = Fx::Continuous(Fx::Fireball(mouth, 1.5f, 0), 70);
  flame.playOnWake = false;
  flame.shape = {.angle = 7};
  flame.drag = flame.gravity = 0;
  flame.lifetime = 0.5f;
  // With no drag or gravity, 0.5 seconds at 32.4 to 39.6 carries the flames 16.2 to 19.8, on
  // either side of the volume's 18.
  flame.speed = {kFlameLength * 1.8f, kFlameLength * 2.2f};
  flame.sizeOverLife = Curve::Linear({{0, 0.2f}, {0.8f, 1.5f}, {1, 0.3f}});

  auto& fire = AddAttackVolume(mouth, "Fire", kForward * kFlameLength / 2, {4, 6, kFlameLength}).Add<DragonFire>();
  fire.IsActive = false;
  auto& roar = mouth.Add<AudioSource>();
  roar.clip = AudioClip::At("Audio/Ambience/Fire");
  roar.loop = true;
  // The names fire, flame and roar refer to components on the mouth and its child, not to locals,
  // so capturing them by reference still works after this function returns.
  dragon.owner.Get<AnimalController>()->secondaryAttackChanged.Add(mouth, [&](bool breathing) {
    fire.IsActive = breathing;
    breathing ? flame.Play() : flame.Stop();
    breathing ? roar.Play() : roar.Stop();
    if (breathing) roar.PlayOneShot(AudioClip::At("Audio/Voices/Dragon/Attack"));
  });
}

/// A calf rides on the dragon's back behind the saddle and, whenever the dragon flies, it flies too, on jets of milk.
void AddFlyingCow(const Body& dragon) {
  Object& back = dragon.Bone("Hips").AddChild("Flying Cow", {0, 0.5f, -0.15f});
  back.SetLocalScale(Vec3(0.45f));
  const Body cow = Quadruped(back, CowLook());
  auto& milk = dragon.owner.Add<CowFly>();
  milk.animator_cow = cow.animator;
  milk.particles = {AddMilkJet(cow)};
  auto& moo = back.Add<AudioSource>();
  moo.clip = AudioClip::At("Audio/Voices/Cow/Call");
  milk.moo = moo;
}

const TemplateRecipe kDragon("Prefabs/Mounts/Dragon", [](Object& animal) {
  const Body dragon = Mount(animal, DragonLook(), {VehicleType::Dragon, 15, 3, "Dragon"});
  animal.Get<AnimalController>()->canFly = true;
  animal.Add<HeadTracking>().bones = {{dragon.Bone("Neck"), 0.5f}, {dragon.Bone("Head"), 0.5f}};
  AddWings(dragon);
  AddBreath(dragon);
  AddFlyingCow(dragon);
});

}  // namespace

}  // namespace vandrel
