/*
 * Assembles a customisable person on a set of bones. Avatar makes the body first, because
 * AddAvatarSkin needs its bones; that adds the controller and one or two models, and AddModel
 * gives each body part its own renderer on those same bones. Clothes get renderers too, still
 * without a mesh. Wardrobes, meshes and the body material are shared under a key, so many people
 * can use one copy.
 */
#include "content/actors/avatar/figure.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vandrel {
namespace {

using namespace Palette;

CharacterGeneratorSettings Generator(const Wardrobe& wardrobe) {
  const auto all = [](const std::vector<ClothPreset>& presets) {
    // The end is exclusive: the loop over hats below counts up to, but not including, Max.
    return CharacterGeneratorSettings::IndexRange{0, static_cast<int>(presets.size())};
  };
  // Filled by position. The first seven entries have the same type, so swapping two would still
  // compile and mix up the garments.
  CharacterGeneratorSettings settings{
      all(wardrobe.hairPresets),
      all(wardrobe.beardPresets),
      all(wardrobe.hatsPresets),
      all(wardrobe.accessoryPresets),
      all(wardrobe.shirtsPresets),
      all(wardrobe.pantsPresets),
      all(wardrobe.shoesPresets),
      {{Peach * 1.03f, Peach, Tan}, {Peach, Tan, Brown * 0.8f}},
      {{DarkBrown, Sky, Green}, {Fawn, Slate, Olive}},
      {{Black, DarkBrown, Gold, Brick, Grey}, {DarkBrown, Brown, Butter, Orange, White}}};
  // No hat fits over curls, a bun or a quiff.
  for (int hat = 0; hat < settings.hat.Max; ++hat) {
    // The hair numbers are positions in hairPresets, so reordering that list means changing them
    // here.
    settings.excludes.push_back(
        {ExcludeItem::Hat, hat, {{ExcludeItem::Hair, 5}, {ExcludeItem::Hair, 6}, {ExcludeItem::Hair, 7}}});
  }
  return settings;
}

std::shared_ptr<Material> BodyMaterial() {
  return Shared<Material>("Avatar/Body", [] {
    // Cloned, so that the keyword and colours set below don't alter the common lit material.
    const auto material = Material::Lit()->Clone();
    material->EnableKeyword("BODY_COLORS");
    material->Set("_SkinColor", Peach);
    material->Set("_EyeColor", Brown);
    material->Set("_HairColor", DarkBrown);
    material->Set("_UnderpantsColor", Sky);
    return material;
  });
}

void AddHands(Figure& figure) {
  figure.model.Box(figure.skeleton.At("Hand.R") + kDown * 0.04f, {0.06f, 0.11f, 0.085f}, Own::Skin, 0.02f)
      .Bone("Hand.R")
      .Mirror();
}

void AddChest(Figure& figure) {
  figure.Trunk({4, 5.6f}, figure.female ? Own::Underpants : Own::Skin);
  figure.Trunk({5.6f, Figure::kChest.to}, Own::Skin);
}

// The names also key the meshes, and the clothes list the parts they cover by these names. A part
// renamed just here would no longer match and would show through.
const std::pair<const char*, void (*)(Figure&)> kBodyParts[] = {
    {"Chest", AddChest},
    {"Stomach", [](Figure& figure) { figure.Trunk(Figure::kStomach, Own::Skin); }},
    {"Hips",
     [](Figure& figure) {
       // The legs of the underpants run to 0.35 and stand 0.004 off the skin, while the thighs
       // start at 0.25. The overlap leaves no gap at the seam.
       figure.Trunk(Figure::kHips, Own::Underpants), figure.Legs({0, 0.35f}, Own::Underpants, 0.004f);
     }},
    {"Arms", [](Figure& figure) { figure.Arms(Figure::kUpper, Own::Skin); }},
    {"Forearms", [](Figure& figure) { figure.Arms(Figure::kLower, Own::Skin); }},
    {"Hands", AddHands},
    {"Thighs",
     [](Figure& figure) {
       figure.Legs({0.25f, Figure::kUpper.to}, Own::Skin);
     }},
    {"Shins", [](Figure& figure) { figure.Legs(Figure::kLower, Own::Skin); }},
    {"Feet", [](Figure& figure) { figure.Feet(Own::Skin); }},
};

CharacterCustomization& AddModel(Object& holder, const Refs<Object>& bones, bool female) {
  auto& model = holder.AddChild(female ? "Woman" : "Man").Add<CharacterCustomization>();
  model.wardrobe = WardrobeFor(female);
  model.bodyMaterial = BodyMaterial();
  const auto addRenderer = [&]() -> SkinnedMeshRenderer& {
    auto& renderer = model.object.Add<SkinnedMeshRenderer>();
    renderer.bones = bones;
    renderer.drawDistance = 110;  // Or small parts would vanish before the rest.
    return renderer;
  };
  const auto addPart = [&](std::string name, std::shared_ptr<Mesh> mesh) {
    SkinnedMeshRenderer& renderer = addRenderer();
    renderer.mesh = mesh;
    renderer.SetMaterial(model.bodyMaterial);
    model.characterParts.push_back({std::move(name), renderer, std::move(mesh)});
  };

  addPart("Head", FaceMesh(female));
  // Needs at least one hair preset, so AddHeadwear must have supplied it.
  addPart("Hair", model.wardrobe->hairPresets[0].mesh());
  // An empty slot, ready for a beard to be chosen.
  if (!female) addPart("Beard", nullptr);
  for (const auto& [name, build] : kBodyParts) addPart(name, FigureMesh(name, female, build));
  for (ClothesPartType type : EnumValues<ClothesPartType>()) model.clothesAnchors.push_back({type, addRenderer()});
  return model;
}

}  // namespace

std::shared_ptr<const Wardrobe> WardrobeFor(bool female) {
  return Shared<Wardrobe>(female ? "Woman" : "Man", [=] {
    Wardrobe wardrobe;
    AddClothes(wardrobe, female);
    AddHeadwear(wardrobe, female);
    // Comes last because it counts the presets added above; any list still empty would get the
    // range 0 to 0.
    wardrobe.CharacterGeneratorSettings = Generator(wardrobe);
    return wardrobe;
  });
}

CharacterCustomController& AddAvatarSkin(Object& holder, const Refs<Object>& bones, AvatarKind kind) {
  auto& avatar = holder.Add<CharacterCustomController>();
  avatar.IsYou = kind == AvatarKind::You;
  avatar.isRandomStart = !avatar.IsYou;
  avatar.IsFemale = kind == AvatarKind::RandomWoman;
  // You gets both models and starts as the man; a random person gets just the one that fits.
  if (kind != AvatarKind::RandomWoman) avatar.male = AddModel(holder, bones, false);
  if (kind != AvatarKind::RandomMan) avatar.female = AddModel(holder, bones, true);
  return avatar;
}

Body Avatar(Object& owner, AvatarKind kind) {
  Body body(owner, AvatarSkeleton());
  AddAvatarSkin(owner, body.bones, kind);
  return body;
}

}  // namespace vandrel
