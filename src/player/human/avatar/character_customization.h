#pragma once

#include <map>

#include "engine/core/component.h"
#include "player/human/avatar/character_customization_setup.h"
#include "player/human/avatar/character_generator_settings.h"

namespace vandrel {

class Material;
class SkinnedMeshRenderer;
struct Mesh;

struct CharacterPart {
  std::string name;
  Ref<SkinnedMeshRenderer> skinnedMesh;
  std::shared_ptr<Mesh> originalMesh;
};

struct ClothesAnchor {
  ClothesPartType partType;
  Ref<SkinnedMeshRenderer> skinnedMesh;
};

/// A garment, a hair style or a beard. Its mesh is made when it is first worn.
struct ClothPreset {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> mesh;
  /// The body parts that it covers.
  std::vector<std::string> hideParts;
};
using HairPreset = ClothPreset;
using BeardPreset = ClothPreset;

/// All that a model can wear.
struct Wardrobe {
  std::vector<HairPreset> hairPresets;
  std::vector<BeardPreset> beardPresets;
  std::vector<ClothPreset> hatsPresets, accessoryPresets, shirtsPresets, pantsPresets, shoesPresets;
  vandrel::CharacterGeneratorSettings CharacterGeneratorSettings;
};

struct BodyInfo {
  std::array<int, kBodyShapeCount> BodyShapes{};
  /// Skin, hair and eye.
  std::array<Color, 3> Colors;
};

/// Dresses, shapes and colours a human model. Weights run to 100, and an index of -1 means none. It does nothing by
/// itself: its holder sets it up.
class CharacterCustomization : public Component {
 public:
  using PartNames = std::vector<std::string>;

  std::vector<CharacterPart> characterParts;
  std::vector<ClothesAnchor> clothesAnchors;
  /// Has "_SkinColor", "_EyeColor", "_HairColor" and "_UnderpantsColor".
  std::shared_ptr<Material> bodyMaterial;
  std::shared_ptr<const Wardrobe> wardrobe;

  void Setup();
  void StartupSerializationApply();
  void ResetAll();
  void ResetSkin();

  // Colours.
  void InitColors();
  void ResetBodyColors();
  void ResetBodyMaterial();
  void SetBodyColor(BodyColorPart part, Color color);
  Color GetBodyColor(BodyColorPart part) const { return bodyColors.at(ToInt(part)); }
  /// Null until a colour or a garment has been set.
  const std::shared_ptr<Material>& GetBodyMaterialInstance() const { return _bodyMaterialInstance; }

  // Shapes. An empty list of parts means all of them.
  void SetBodyShape(BodyShapeType type, float weight, const PartNames& forPart = {},
                    const std::vector<ClothesPartType>& forClothPart = {});
  void SetFaceShape(FaceShapeType type, float weight);
  void SetFaceShapeByArray(const std::map<FaceShapeType, float>& weights);
  void SetMouthOpen(float weight);
  void RecalculateBodyShapes();
  float GetBodyShapeWeight(std::string_view name) const;

  // Garments, hair and beard. An index with no preset is logged and changes nothing.
  void SetElementByIndex(ClothesPartType type, int index);
  void SetHairByIndex(int index);
  void SetBeardByIndex(int index);
  void HideParts(const PartNames& names);
  /// Leaves hidden what a garment other than `changing` still covers.
  void UnHideParts(const PartNames& names, ClothesPartType changing);
  const ClothesAnchor* GetClothesAnchor(ClothesPartType type) const;
  const CharacterPart* GetCharacterPart(std::string_view name) const;
  const ClothPreset* getPreset(ClothesPartType type, int index) const;
  const std::vector<ClothPreset>& getPresetArray(ClothesPartType type) const;

  // Records.
  /// Nothing for a model that has never been set up.
  std::optional<CharacterCustomizationSetup> GetSetup() const;
  void SetCharacterSetup(const CharacterCustomizationSetup& setup) { setup.ApplyToCharacter(*this); }
  void LoadFromCombinedCharacter(const CombinedCharacter& asset) {
    SetCharacterSetup(asset.characterCustomizationSetup);
  }
  /// Answers whether there was a record to save.
  bool SaveToFile() const;
  void LoadFromFile();
  void ClearFromFile() const;
  BodyInfo GetBodyInfo() const;
  BodyInfo Randomize(bool isFemale);

 private:
  void SetPartShape(std::string_view part, std::string_view shape, float weight) const;
  /// Gives the renderer that preset's mesh, or none, with the present shapes.
  void Wear(SkinnedMeshRenderer& renderer, const ClothPreset* preset) const;
  void SetHairOf(const char* part, const std::vector<HairPreset>& presets, int index, int& activeIndex);
  int Worn(ClothesPartType type) const { return clothesActiveIndexes[ToInt(type)]; }

  std::shared_ptr<Material> _bodyMaterialInstance;
  std::array<Color, 6> bodyColors{kClear, kClear, kClear, kClear, kClear, kClear};
  int hairActiveIndex = 0;
  int beardActiveIndex = -1;
  std::array<int, 5> clothesActiveIndexes{-1, -1, -1, -1, -1};
  /// By the names of the shapes, which are constants. One that was never set weighs 0.
  std::map<std::string_view, float> bodyShapeWeight;
};

/// On an animated body inside a model: hands its root motion up to that model.
class AvatarRootFollower : public Component {
  void OnAnimatorMove() override;
};

}  // namespace vandrel
