/*
 * Defines four animals as mounts and sets each of them, along with the dragon, at its own place in
 * the city. Saddled adds a blanket and saddle to an animal's look, and Mount then builds the rest
 * from that look and a plan of kind, speed, jump and voice.
 */
#include "content/actors/animals/farm_animals.h"
#include "content/actors/animals/wild_animals.h"
#include "content/actors/mounts/mount.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"

namespace vandrel {

namespace {

/// That animal with a blanket on its back, which says that it can be ridden.
QuadrupedLook Saddled(QuadrupedLook look, Color blanket) {
  look.name = "Saddled " + look.name;
  // The old extras are copied into the lambda before the assignment replaces them, so the animal
  // keeps its own features under the blanket.
  look.extras = [plain = look.extras, girth = look.girth, blanket](Model& model, const Skeleton& skeleton) {
    // An animal may have no extras, and an empty function cannot be called.
    if (plain) plain(model, skeleton);
    const Vec3 back = skeleton.At("Chest") + kUp * girth.y * 0.62f;
    model.Taper(back, {girth.x * 2.35f, girth.y * 0.9f, 0.5f}, {0.62f, 1}, blanket).Bone("Chest");
    model.Box(back + kUp * girth.y * 0.48f, {girth.x * 1.1f, 0.07f, 0.38f}, Palette::DarkBrown, 0.03f).Bone("Chest");
  };
  return look;
}

const TemplateRecipe kHorse("Prefabs/Mounts/Horse", [](Object& horse) {
  Mount(horse, Saddled(HorseLook(), Palette::Red), {VehicleType::Horse, 18, 3.2f, "Horse"});
});

const TemplateRecipe kZebra("Prefabs/Mounts/Zebra", [](Object& zebra) {
  Mount(zebra, Saddled(ZebraLook(), Palette::Gold), {VehicleType::Zebra, 23, 2.6f, "Zebra"});
});

const TemplateRecipe kCow("Prefabs/Mounts/Cow", [](Object& cow) {
  Mount(cow, Saddled(CowLook(), Palette::Blue), {VehicleType::Cow, 13, 2.4f, "Cow"});
});

const TemplateRecipe kRaccoon("Prefabs/Mounts/Raccoon", [](Object& raccoon) {
  Mount(raccoon, Saddled(RaccoonLook(), Palette::Green), {VehicleType::Raccoon, 14, 5, "Raccoon"});
});

const CityFeature kMounts("Mounts", CityStage::Inhabitants, [](Scene&, EraType) {
  // The dragon is fetched by path because its recipe is private to dragon.cpp, so this text must
  // match the one there.
  const std::pair<Template, Site> mounts[] = {{kHorse, Sites::kHorse},
                                              {kZebra, Sites::kZebra},
                                              {kCow, Sites::kPasture},
                                              {kRaccoon, Sites::kRaccoon},
                                              {Template::At("Prefabs/Mounts/Dragon"), Sites::kDragonRoost}};
  for (const auto& [mount, site] : mounts) mount.Instantiate({site.position, site.Rotation()});
});

}  // namespace

}  // namespace vandrel
