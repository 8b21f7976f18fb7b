// A model to and from its record, and random people.

#include "engine/core/random.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/save_key_utility.h"
#include "player/human/avatar/character_customization.h"

namespace vandrel {
namespace {

// Top of the scale for a shape's weight. Face shapes also run below zero, down to the negative of
// this.
constexpr float kFullWeight = 100;
constexpr int kNone = -1;

// `lowest` lets one check serve two scales: body shapes run from 0 to 100, face shapes from -100
// to 100. Both ends are accepted, and NaN fails the comparison, so it is refused too. The caller
// has to skip the weight when this answers false.
bool IsWeight(std::string_view shape, float weight, float lowest) {
  const bool valid = weight >= lowest && weight <= kFullWeight;
  if (!valid) LogWarning("Skipped the avatar's {} of {}, which is out of range", shape, weight);
  return valid;
}

// The two lists are matched by position. One pair is drawn, then a point between its colours: a
// draw of 0.25 lies a quarter of the way from the first to the second. An empty range, or a pair
// with no entry in `maxColors`, makes `at` throw.
Color PickColor(const CharacterGeneratorSettings::ColorRange& range) {
  const int pair = Random().Int(0, std::ssize(range.minColors));
  return Lerp(range.minColors.at(pair), range.maxColors.at(pair), Random().Value());
}

/// An index for each `ExcludeItem`.
class Outfit {
 public:
  // Decides the whole outfit before anything is worn. The order matters: an item is rolled, then
  // unwanted indices are swapped, then chance may remove it. The exclusion rules come last because
  // they compare finished choices.
  Outfit(const Wardrobe& wardrobe, bool isFemale) {
    using enum ExcludeItem;
    const CharacterGeneratorSettings& settings = wardrobe.CharacterGeneratorSettings;
    Roll(Hair, settings.hair, wardrobe.hairPresets);
    Roll(Beard, settings.beard, wardrobe.beardPresets);
    // Keeps the rolled beard in 31 of 100 cases: a draw of 0 to 30 leaves it, 31 to 99 removes it.
    KeepOnly(Beard, 31);
    Roll(Hat, settings.hat, wardrobe.hatsPresets);
    // This comes before the draw below, so hats 4 and 6 lower the share of people with a hat to
    // less than 51 in 100.
    Replace(Hat, {4, 6}, kNone);
    KeepOnly(Hat, 51);
    Roll(Accessory, settings.accessory, wardrobe.accessoryPresets);
    Replace(Accessory, {5, 9}, kNone);
    KeepOnly(Accessory, 51);
    Roll(Shirt, settings.shirt, wardrobe.shirtsPresets);
    // Unwanted shirts become one fixed index rather than none: a woman's roll of 4 turns into 2, a
    // man's 2 or 11 into 0.
    isFemale ? Replace(Shirt, {0, 1, 3, 4, 5, 11}, 2) : Replace(Shirt, {2, 11}, 0);
    Roll(Pants, settings.pants, wardrobe.pantsPresets);
    Replace(Pants, {isFemale ? 10 : 11}, 0);
    Roll(Shoes, settings.shoes, wardrobe.shoesPresets);
    if (isFemale) Replace(Shoes, {3, 5}, 0);

    // Rules run in list order on the same choices, so one that takes an item away affects those
    // after it. Once the hat is -1, a later rule that looks for hat 3 no longer matches, while one
    // that looks for -1 does.
    for (const auto& rule : settings.excludes) {
      const auto isChosen = [this](const auto& choice) { return (*this)[choice.item] == choice.index; };
      if (rule.exclude.empty() || std::ranges::any_of(rule.exclude, isChosen))
        Replace(rule.ExcludeItem, {rule.targetIndex}, kNone);
    }
  }

  int operator[](ExcludeItem item) const { return choices[ToInt(item)]; }

 private:
  void Roll(ExcludeItem item, CharacterGeneratorSettings::IndexRange range, const std::vector<ClothPreset>& presets) {
    choices[ToInt(item)] = std::clamp<int>(Random().Int(range.Min, range.Max), kNone, std::ssize(presets));
  }
  void KeepOnly(ExcludeItem item, int percent) {
    if (Random().Int(0, 100) >= percent) choices[ToInt(item)] = kNone;
  }
  void Replace(ExcludeItem item, std::initializer_list<int> unwanted, int with) {
    if (std::ranges::count(unwanted, (*this)[item]) > 0) choices[ToInt(item)] = with;
  }

  // Indexed by `ExcludeItem`, so its length has to cover that enum.
  std::array<int, 7> choices{};
};

}  // namespace

// Goes through the model's public setters. An index of -1 takes the item off, but a refused weight
// leaves the shape as it is, since its setter is not called.
void CharacterCustomizationSetup::ApplyToCharacter(CharacterCustomization& character) const {
  character.SetBodyColor(BodyColorPart::Skin, SkinColor);
  character.SetBodyColor(BodyColorPart::Eye, EyeColor);
  character.SetBodyColor(BodyColorPart::Hair, HairColor);
  character.SetBodyColor(BodyColorPart::Underpants, UnderpantsColor);
  for (BodyShapeType shape : EnumValues<BodyShapeType>()) {
    if (const float weight = bodyShapes[ToInt(shape)]; IsWeight(EnumName(shape), weight, 0))
      character.SetBodyShape(shape, weight);
  }
  character.SetElementByIndex(ClothesPartType::Accessory, Accessory);
  character.SetElementByIndex(ClothesPartType::Hat, Hat);
  character.SetElementByIndex(ClothesPartType::Pants, Pants);
  character.SetElementByIndex(ClothesPartType::Shoes, Shoes);
  character.SetElementByIndex(ClothesPartType::Shirt, TShirt);
  for (FaceShapeType shape : EnumValues<FaceShapeType>()) {
    const float weight = faceShapes[ToInt(shape)];
    // `Holds` comes first so that the shape left out of the record is neither applied nor logged.
    if (Holds(shape) && IsWeight(EnumName(shape), weight, -kFullWeight)) character.SetFaceShape(shape, weight);
  }
  character.SetHairByIndex(Hair);
  character.SetBeardByIndex(Beard);
}

std::optional<CharacterCustomizationSetup> CharacterCustomization::GetSetup() const {
  // Without this test a model that was not set up would yield a record of defaults, and
  // `SaveToFile` would write it over a real one.
  if (!_bodyMaterialInstance) {
    Log("_bodyMaterialInstance がない");
    return std::nullopt;
  }
  CharacterCustomizationSetup setup{.Hair = hairActiveIndex,
                                    .Hat = Worn(ClothesPartType::Hat),
                                    .TShirt = Worn(ClothesPartType::Shirt),
                                    .Pants = Worn(ClothesPartType::Pants),
                                    .Shoes = Worn(ClothesPartType::Shoes),
                                    .Beard = beardActiveIndex,
                                    .Accessory = Worn(ClothesPartType::Accessory),
                                    .SkinColor = GetBodyColor(BodyColorPart::Skin),
                                    .EyeColor = GetBodyColor(BodyColorPart::Eye),
                                    .HairColor = GetBodyColor(BodyColorPart::Hair),
                                    .UnderpantsColor = GetBodyColor(BodyColorPart::Underpants)};
  // Body and face weights are looked up by shape name in the same map, so a name must not occur in
  // both enums.
  for (BodyShapeType shape : EnumValues<BodyShapeType>())
    setup.bodyShapes[ToInt(shape)] = GetBodyShapeWeight(EnumName(shape));
  for (FaceShapeType shape : EnumValues<FaceShapeType>()) {
    if (setup.Holds(shape)) setup.faceShapes[ToInt(shape)] = GetBodyShapeWeight(EnumName(shape));
  }
  return setup;
}

bool CharacterCustomization::SaveToFile() const {
  const auto setup = GetSetup();
  // With no record to write, an earlier save stays as it was.
  if (setup) SaveDataManager::Instance()->Save(SaveKeyUtility::CharacterCustom, *setup);
  return setup.has_value();
}

void CharacterCustomization::LoadFromFile() {
  const SaveDataManager& saves = *SaveDataManager::Instance();
  // Without this test a first run would apply the default record: clear colours, hair 0 and no
  // garments.
  if (saves.KeyExists(SaveKeyUtility::CharacterCustom)) {
    SetCharacterSetup(saves.Load(SaveKeyUtility::CharacterCustom, CharacterCustomizationSetup()));
  }
}

void CharacterCustomization::ClearFromFile() const {
  SaveDataManager::Instance()->DeleteKey(SaveKeyUtility::CharacterCustom);
}

BodyInfo CharacterCustomization::GetBodyInfo() const {
  // Readers pick these colours by position, as the editor does for its swatches, so the order must
  // not change.
  BodyInfo info{.Colors = {GetBodyColor(BodyColorPart::Skin), GetBodyColor(BodyColorPart::Hair),
                           GetBodyColor(BodyColorPart::Eye)}};
  for (BodyShapeType shape : EnumValues<BodyShapeType>()) {
    // The cast cuts off the fraction: a weight of 37.8 is reported as 37. `GetSetup` keeps the
    // exact value.
    info.BodyShapes[ToInt(shape)] = static_cast<int>(GetBodyShapeWeight(EnumName(shape)));
  }
  return info;
}

// Needs `wardrobe` to be set. The underpants colour and the opening of the mouth keep their
// present values, and nothing is saved.
BodyInfo CharacterCustomization::Randomize(bool isFemale) {
  const Outfit outfit(*wardrobe, isFemale);
  SetHairByIndex(outfit[ExcludeItem::Hair]);
  SetBeardByIndex(outfit[ExcludeItem::Beard]);
  for (BodyShapeType shape : EnumValues<BodyShapeType>()) {
    SetBodyShape(shape, Random().Int(0, shape == BodyShapeType::BreastSize ? 30 : 100));
  }
  SetElementByIndex(ClothesPartType::Accessory, outfit[ExcludeItem::Accessory]);
  SetElementByIndex(ClothesPartType::Shirt, outfit[ExcludeItem::Shirt]);
  SetElementByIndex(ClothesPartType::Pants, outfit[ExcludeItem::Pants]);
  SetElementByIndex(ClothesPartType::Shoes, outfit[ExcludeItem::Shoes]);
  SetElementByIndex(ClothesPartType::Hat, outfit[ExcludeItem::Hat]);

  const auto& settings = wardrobe->CharacterGeneratorSettings;
  SetBodyColor(BodyColorPart::Skin, PickColor(settings.skinColors));
  SetBodyColor(BodyColorPart::Hair, PickColor(settings.hairColors));
  SetBodyColor(BodyColorPart::Eye, PickColor(settings.eyeColors));
  for (FaceShapeType shape : EnumValues<FaceShapeType>()) {
    if (shape != FaceShapeType::Mouth_Open) SetFaceShape(shape, Random().Int(-100, 100));
  }
  return GetBodyInfo();
}

}  // namespace vandrel
