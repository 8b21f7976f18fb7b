#pragma once

#include <vector>

#include "engine/storage/codec.h"

namespace vandrel {

/// assets/data/constants.json, and the names that code and content share.
struct ConstantScriptable {
  static constexpr char Tag_Zone[] = "Zone";
  static constexpr char Tag_Civil[] = "Civil";
  static constexpr char Tag_Equip[] = "EquipTrigger";
  static constexpr char Tag_MountTrigger[] = "MountTrigger";
  static constexpr char Tag_Grabbable[] = "Grabbable";
  /// The player's hit box.
  static constexpr char Tag_VHitBox[] = "VHitBox";

  // The mixer's volume parameters.
  static constexpr char Sound_Master[] = "Master";
  static constexpr char Sound_BGM[] = "BGM";
  static constexpr char Sound_SE[] = "SE";
  static constexpr char Sound_SE_Timeline[] = "SE_Timeline";

  struct Resolution {
    int x = 0;
    int y = 0;

    void Fields(auto& field) {
      field("x", x);
      field("y", y);
    }
    void Check() const { Require(x > 0 && y > 0, "a resolution must be positive"); }
  };

  // The velocity changes of throws, in metres a second.
  float FORCE_SMALL = 0;
  float FORCE_MEDIUM = 0;
  float FORCE_LARGE = 0;
  /// How far the deer's body follows its puppet while it stands.
  float NormalMappingWeight = 0;
  std::vector<Resolution> Resolutions;

  void Fields(auto& field) {
    field("FORCE_SMALL", FORCE_SMALL);
    field("FORCE_MEDIUM", FORCE_MEDIUM);
    field("FORCE_LARGE", FORCE_LARGE);
    field("NormalMappingWeight", NormalMappingWeight);
    field("Resolutions", Resolutions);
  }
};

}  // namespace vandrel
