/*
 * Dresses, colours and shapes one avatar by changing the meshes, materials and blend shapes of its
 * body parts and clothes. Each shape weight is also recorded in `bodyShapeWeight`, from which Wear
 * fits a newly put on garment or hair to the body. Garments hide the body parts they list, and the
 * indexes of what is worn decide when a part may show again. Colours go to a private clone of the
 * body material, which InitColors makes on first need.
 */
#include "player/human/avatar/character_customization.h"

#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vandrel {
namespace {

using enum ClothesPartType;

/// In the order of `BodyColorPart`; the last two parts have none.
constexpr std::array kColorProperties{"_SkinColor", "_EyeColor", "_HairColor", "_UnderpantsColor"};

bool Lists(const auto& list, const auto& item) { return std::ranges::find(list, item) != list.end(); }

// Null for -1, which means "nothing worn", and for an index past the end; callers tell the two
// apart.
const ClothPreset* PresetAt(const std::vector<ClothPreset>& presets, int index) {
  return index >= 0 && index < std::ssize(presets) ? &presets[index] : nullptr;
}

}  // namespace

void CharacterCustomization::Setup() {
  InitColors();
  StartupSerializationApply();
  ResetAll();
}

// Puts the recorded weights back on the meshes, and the shared material on the body.
void CharacterCustomization::StartupSerializationApply() {
  ResetBodyMaterial();
  RecalculateBodyShapes();
}

void CharacterCustomization::ResetAll() {
  ResetBodyColors();
  for (BodyShapeType shape : EnumValues<BodyShapeType>()) SetBodyShape(shape, 0);
  for (FaceShapeType shape : EnumValues<FaceShapeType>()) SetFaceShape(shape, 0);
  SetBeardByIndex(-1);
  SetHairByIndex(0);
  for (ClothesPartType type : {Accessory, Hat, Pants, Shirt, Shoes}) SetElementByIndex(type, -1);
  ResetSkin();
}

// Undoes what HideParts and mesh changes did to the body parts.
void CharacterCustomization::ResetSkin() {
  for (const CharacterPart& part : characterParts) {
    part.skinnedMesh->SetEnabled(true);
    part.skinnedMesh->mesh = part.originalMesh;
  }
}

// The clone keeps one character's colours off others that share `bodyMaterial`. It is assigned
// before the loop because SetBodyColor calls back into InitColors, which must then return at once.
void CharacterCustomization::InitColors() {
  if (_bodyMaterialInstance) return;
  _bodyMaterialInstance = bodyMaterial->Clone();
  for (int part = 0; part < std::ssize(kColorProperties); ++part) {
    SetBodyColor(static_cast<BodyColorPart>(part), bodyMaterial->GetColor(kColorProperties[part]));
  }
}

// Dropping the clone makes InitColors build a fresh one from the original colours. The parts end
// up on the shared material until SetBodyColor next runs.
void CharacterCustomization::ResetBodyColors() {
  _bodyMaterialInstance = nullptr;
  InitColors();
  ResetBodyMaterial();
}

void CharacterCustomization::ResetBodyMaterial() {
  for (const CharacterPart& part : characterParts) part.skinnedMesh->SetMaterial(bodyMaterial);
}

void CharacterCustomization::SetBodyColor(BodyColorPart part, Color color) {
  InitColors();
  // Only the first four parts have a shader property. Teeth, at 5, is just recorded in
  // `bodyColors`.
  if (ToInt(part) < std::ssize(kColorProperties)) _bodyMaterialInstance->Set(kColorProperties[ToInt(part)], color);
  for (const CharacterPart& bodyPart : characterParts) bodyPart.skinnedMesh->SetMaterial(_bodyMaterialInstance);
  bodyColors.at(ToInt(part)) = color;
}

// An empty list means no restriction. The weight is recorded for the whole model even when the
// lists narrow where it is applied, so a garment put on later takes it too.
void CharacterCustomization::SetBodyShape(BodyShapeType type, float weight, const PartNames& forPart,
                                          const std::vector<ClothesPartType>& forClothPart) {
  const std::string_view name = EnumName(type);
  for (const CharacterPart& part : characterParts) {
    if (forPart.empty() || Lists(forPart, part.name)) part.skinnedMesh->SetBlendShapeWeight(name, weight);
  }
  for (const ClothesAnchor& anchor : clothesAnchors) {
    if (forClothPart.empty() || Lists(forClothPart, anchor.partType))
      anchor.skinnedMesh->SetBlendShapeWeight(name, weight);
  }
  bodyShapeWeight[name] = weight;
}

void CharacterCustomization::SetPartShape(std::string_view part, std::string_view shape, float weight) const {
  // A model may lack a part, a beard for instance, and the call then does nothing.
  if (const CharacterPart* found = GetCharacterPart(part)) found->skinnedMesh->SetBlendShapeWeight(shape, weight);
}

// Clothes receive face shapes as well, so that items worn on the head can follow its form.
void CharacterCustomization::SetFaceShape(FaceShapeType type, float weight) {
  const std::string_view name = EnumName(type);
  for (const char* part : {"Head", "Beard"}) SetPartShape(part, name, weight);
  for (const ClothesAnchor& anchor : clothesAnchors) anchor.skinnedMesh->SetBlendShapeWeight(name, weight);
  bodyShapeWeight[name] = weight;
}

// Shapes missing from the map keep their weights.
void CharacterCustomization::SetFaceShapeByArray(const std::map<FaceShapeType, float>& weights) {
  for (const auto& [type, weight] : weights) SetFaceShape(type, weight);
}

// Unlike SetFaceShape, this leaves the clothes alone.
void CharacterCustomization::SetMouthOpen(float weight) {
  const std::string_view name = EnumName(FaceShapeType::Mouth_Open);
  for (const char* part : {"Head", "Beard"}) SetPartShape(part, name, weight);
  bodyShapeWeight[name] = weight;
}

void CharacterCustomization::RecalculateBodyShapes() {
  using enum FaceShapeType;
  for (BodyShapeType shape : EnumValues<BodyShapeType>()) SetBodyShape(shape, GetBodyShapeWeight(EnumName(shape)));
  for (FaceShapeType shape : EnumValues<FaceShapeType>()) {
    // These four are not written again, so the meshes keep whatever weight they have for them.
    if (Lists(std::array{Jaw_Shift, Eye_OffsetH, Mouth_Bulging, LipsCorners_Offset}, shape)) continue;
    SetFaceShape(shape, GetBodyShapeWeight(EnumName(shape)));
  }
}

// A shape that was never set gives 0 silently; the log is for names that are no shape at all,
// apart from Head_Offset.
float CharacterCustomization::GetBodyShapeWeight(std::string_view name) const {
  if (const auto found = bodyShapeWeight.find(name); found != bodyShapeWeight.end()) return found->second;
  if (!EnumFromName<BodyShapeType>(name) && !EnumFromName<FaceShapeType>(name) && name != "Head_Offset") {
    Log("Not found body shape <{}>", name);
  }
  return 0;
}

// The new mesh must be given the body's weights: with Fat recorded at 60, a shirt that has a Fat
// blend shape is set to 60 as well. A null preset leaves the renderer without a mesh.
void CharacterCustomization::Wear(SkinnedMeshRenderer& renderer, const ClothPreset* preset) const {
  renderer.mesh = preset ? preset->mesh() : nullptr;
  if (!preset) return;
  for (const Mesh::BlendShape& shape : renderer.mesh->blendShapes) {
    renderer.SetBlendShapeWeight(shape.name, GetBodyShapeWeight(shape.name));
  }
}

// An index of -1 takes the item off. One that is not found is logged and changes nothing worn.
void CharacterCustomization::SetElementByIndex(ClothesPartType type, int index) {
  InitColors();
  const ClothPreset* preset = getPreset(type, index);
  if (index != -1 && !preset) {
    return Log("Element <{0}> with index {1} not found. Please check Character Presets arrays.", EnumName(type), index);
  }
  // The old garment's parts are shown before the new one's are hidden, so a part covered by both
  // ends up hidden. The stored index must still be the old one here, which is why it is written
  // last.
  if (const ClothPreset* old = getPreset(type, Worn(type))) UnHideParts(old->hideParts, type);
  Wear(*GetClothesAnchor(type)->skinnedMesh, preset);
  if (preset) HideParts(preset->hideParts);
  clothesActiveIndexes[ToInt(type)] = index;
}

void CharacterCustomization::SetHairOf(const char* part, const std::vector<HairPreset>& presets, int index,
                                       int& activeIndex) {
  const CharacterPart* found = GetCharacterPart(part);
  if (!found) return;
  const HairPreset* preset = PresetAt(presets, index);
  // On a bad index the current hair and its index both stay.
  if (index != -1 && !preset) return Log("{} with index {} not found", part, index);
  Wear(*found->skinnedMesh, preset);
  activeIndex = index;
}

void CharacterCustomization::SetHairByIndex(int index) {
  SetHairOf("Hair", wardrobe->hairPresets, index, hairActiveIndex);
}
void CharacterCustomization::SetBeardByIndex(int index) {
  SetHairOf("Beard", wardrobe->beardPresets, index, beardActiveIndex);
}

// Only the renderer is switched off; the mesh stays, ready for UnHideParts.
void CharacterCustomization::HideParts(const PartNames& names) {
  for (const CharacterPart& part : characterParts) {
    if (Lists(names, part.name)) part.skinnedMesh->SetEnabled(false);
  }
}

// A part comes back only if no other worn shirt, pants or shoes hide it: when shirt and pants both
// list a part, taking off the shirt leaves it hidden. `changing` is passed over because its index
// still names the garment being removed. Hats and accessories are not asked.
void CharacterCustomization::UnHideParts(const PartNames& names, ClothesPartType changing) {
  for (const CharacterPart& part : characterParts) {
    const auto covers = [&](ClothesPartType type) {
      const ClothPreset* worn = type == changing ? nullptr : getPreset(type, Worn(type));
      return worn && Lists(worn->hideParts, part.name);
    };
    if (Lists(names, part.name) && !covers(Shirt) && !covers(Pants) && !covers(Shoes))
      part.skinnedMesh->SetEnabled(true);
  }
}

const ClothesAnchor* CharacterCustomization::GetClothesAnchor(ClothesPartType type) const {
  const auto found = std::ranges::find(clothesAnchors, type, &ClothesAnchor::partType);
  return found == clothesAnchors.end() ? nullptr : &*found;
}

const CharacterPart* CharacterCustomization::GetCharacterPart(std::string_view name) const {
  const auto found = std::ranges::find(characterParts, name, &CharacterPart::name);
  return found == characterParts.end() ? nullptr : &*found;
}

const ClothPreset* CharacterCustomization::getPreset(ClothesPartType type, int index) const {
  return PresetAt(getPresetArray(type), index);
}

// The order must match the values of ClothesPartType, Hat at 0 to Accessory at 4. The temporary
// array holds only pointers, so the returned reference is to the wardrobe's own list and stays
// valid.
const std::vector<ClothPreset>& CharacterCustomization::getPresetArray(ClothesPartType type) const {
  const Wardrobe& all = *wardrobe;
  return *std::array{&all.hatsPresets, &all.shirtsPresets, &all.pantsPresets, &all.shoesPresets, &all.accessoryPresets}
              .at(ToInt(type));
}

// Hands the animation's own travel to the model above this object, so that the whole avatar moves
// and not just the animated child.
void AvatarRootFollower::OnAnimatorMove() {
  const auto model = object.GetInParent<CharacterCustomization>();
  if (!model) return;
  const Animator& animator = *object.Get<Animator>();
  // The step is applied in world space, so the model's rotation does not turn it again.
  model->object.Translate(animator.DeltaPosition(), Space::World);
  model->object.Rotate(animator.DeltaRotation());
}

}  // namespace vandrel
