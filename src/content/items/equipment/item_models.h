#pragma once

#include <memory>
#include <vector>

#include "engine/core/mesh.h"
#include "player/equipment/v_equip_type.h"

namespace vandrel {

/// Where an item is worn.
enum class Mount { Head, Back };

/// The look of an item, which is worn and lies as a pickup alike. Its origin is where it sits on the body; guns point
/// along +z.
struct ItemLook {
  VEquipType type;
  Mount mount;
  /// The muzzles, in turn, in the model's space.
  std::vector<Vec3> muzzles;
};

const ItemLook& LookOf(VEquipType type);
/// Shared.
std::shared_ptr<Mesh> ItemMesh(VEquipType type);
/// Every type that the player can wear, which is every real one but `Key`.
const std::vector<VEquipType>& WearableTypes();

}  // namespace vandrel

namespace vandrel {

// The moving parts, apart.
std::shared_ptr<Mesh> GatlingBarrelMesh();
std::shared_ptr<Mesh> EG01PackMesh();
std::shared_ptr<Mesh> ChainMesh();

}  // namespace vandrel

namespace vandrel {

/// The template of the pickup that lies in the world.
std::string PickupPath(VEquipType type);

}  // namespace vandrel
