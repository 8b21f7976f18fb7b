/*
 * Makes two rideable cows from the common cow look: one carries churns, the other wears a headset.
 * Their recipes share one design and differ in type and in the function that builds their parts.
 * That function first calls AddCow for the figure and the components both need, then stops unless
 * the cow is driven; the milk jet, the moo and the boost are for a driven cow.
 */
#include "combat/effects/effect_components.h"
#include "content/actors/animals/farm_animals.h"
#include "content/actors/animals/features.h"
#include "content/actors/animals/milk_jet.h"
#include "content/actors/rig/quadruped.h"
#include "content/art/effects/particle_kit.h"
#include "content/vehicles/vehicle_design.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "packages/animal/animal_sounds.h"
#include "vehicles/cow_vehicles.h"
#include "vehicles/vehicle_aids.h"
#include "vehicles/vehicle_changer.h"
#include "world/gimmicks/cow_fly.h"

namespace vandrel {

using namespace Palette;

namespace {

constexpr Vec3 kCowSize{0.95f, 1.4f, 2.1f};
constexpr Axles kHooves{0.5f, 0.65f, -0.65f};
constexpr Vec3 kSaddle{0, 1.35f, 0};
// Goes into both the handling and the milk jet's forces, so that they stay in proportion.
constexpr float kCowMass = 600;

/// A dairy cow, with a churn on each flank.
QuadrupedLook DairyCowLook() {
  QuadrupedLook look = CowLook();
  look.name = "Dairy cow";
  look.pattern = Patches(Brown, 0.42f, 0.45f);
  // The capture takes the look's present extras before the assignment replaces them. Calling them
  // first keeps the plain cow's own features, and nothing checks that there are any to call.
  look.extras = [plain = look.extras](Model& model, const Skeleton& skeleton) {
    plain(model, skeleton);
    model.Lathe({0.52f, 0.75f, -0.55f}, {{0.17f, 0}, {0.17f, 0.42f}, {0.1f, 0.54f}, {0.13f, 0.66f}}, Silver)
        .Bone("Hips")
        .Mirror();
    model.Box({0, 1.33f, -0.55f}, {1, 0.06f, 0.14f}, Blue).Bone("Hips");
  };
  return look;
}

/// A cow in a headset, who believes that it is somewhere else.
QuadrupedLook HeadsetCowLook() {
  QuadrupedLook look = CowLook();
  look.name = "Headset cow";
  // Wraps the head's extras in the same way; this callback gets the head's model and no skeleton.
  look.head.extras = [plain = look.head.extras](Model& head) {
    plain(head);
    head.Box({0, 0.38f, 0.72f}, {1.9f, 0.78f, 0.95f}, Purple, 0.12f);
    // The visor ends at 0.72 + 0.475 = 1.195, so the glowing strip at 1.21 lies just in front of
    // it.
    head.Panel({0, 0.45f, 1.21f}, {1.5f, 0.3f}, kForward, Glow(Cyan));
    head.Ring({0, 0.35f, 0}, 0.98f, 0.12f, Charcoal, 8);
  };
  return look;
}

// Looks, seat and pace are set up for every cow; footsteps are added only to a driven one. The
// figure is a child of the frame, while the vehicle's changer sits on the root.
Body AddCow(VehicleParts& parts, const QuadrupedLook& look) {
  const Body cow = Quadruped(parts.frame.AddChild("Figure"), look);
  cow.animator->detailDistance = 30;
  cow.owner.Add<PaceAnimator>();
  if (parts.driven) cow.owner.Add<Footsteps>().sounds = {AudioClip::At("Audio/Steps/Hoof2")};
  parts.seatHolder = cow.Bone("Chest");
  // The looks that a cow could be switched between: this one's own.
  auto& looks = cow.owner.Add<CowTypeChanger>();
  looks.skinned = cow.skin;
  looks.materials = cow.skin->materials;
  parts.root.Add<VehicleChangerCow>();
  return cow;
}

// Only sets the clip and hands back the source; nothing is played here.
AudioSource& AddMoo(Object& cow) {
  auto& voice = cow.Add<AudioSource>();
  voice.clip = AudioClip::At("Audio/Voices/Cow/Call");
  return voice;
}

void DairyCow(VehicleParts& parts) {
  const Body cow = AddCow(parts, DairyCowLook());
  if (!parts.driven) return;
  auto& jet = parts.root.Add<CowMilkController>();
  // Body and controller are both on the root, while the voice belongs to the figure.
  jet.rig = parts.root.Get<RigidBody>();
  // Half of its weight: it gallops on the ground, and sails through a jump.
  jet.forceMode = ForceMode::Impulse;
  // Scaled by mass, 11 * 600 = 6600, so a heavier cow gets the same push for each unit of its
  // weight.
  jet.force = 11 * kCowMass;
  jet.force_r = kCowMass;
  jet.milk = AddMilkJet(cow);
  AddMoo(cow.owner);
  jet.randomizer = cow.owner.Add<PitchRandomizer>();
}

void HeadsetCow(VehicleParts& parts) {
  const Body cow = AddCow(parts, HeadsetCowLook());
  if (!parts.driven) return;
  auto& milk = cow.owner.Add<CowFly>();
  milk.IsRiding = false;
  milk.animator_cow = cow.animator;
  milk.particles = {AddMilkJet(cow)};
  milk.moo = AddMoo(cow.owner);
  auto& boost = cow.owner.Add<CarCow>();
  boost.height_milk = 0.6f;
  boost.solidController = parts.root.Get<Dashel::SolidController>();
}

// There is no body model or paint here, because the whole animal comes from the parts function.
VehicleDesign Cow(CityVehicleType type, std::function<void(VehicleParts&)> parts) {
  return {.type = type,
          .kind = VehicleType::Cow,
          .size = kCowSize,
          .parts = std::move(parts),
          .axles = kHooves,
          .seat = kSaddle,
          .handling = {.topSpeed = 15, .turnRate = 140, .roll = -4, .mass = kCowMass},
          .ram = VAttackType::Horse_Tackle,
          .walks = true,
          .breaks = false};
}

const VehicleRecipe kDairyCow(Cow(CityVehicleType::Cow_Milk, DairyCow));
const VehicleRecipe kHeadsetCow(Cow(CityVehicleType::Cow_VR, HeadsetCow));

}  // namespace

}  // namespace vandrel
