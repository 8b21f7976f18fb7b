/*
 * Sets out equipment pickups in the city and fills the manager that drops items. Two global
 * features do this, one for the manager and one for the pickups, each working on the scene it is
 * given. AddItemDrops is also called by the armoury test scene, so a change to its lists shows up
 * there too.
 */
#include "combat/item_drop_manager.h"
#include "combat/treasure_chest.h"
#include "content/items/equipment/item_drops.h"
#include "content/items/equipment/item_models.h"
#include "content/items/swords.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"

namespace vandrel {
namespace {

using T = VEquipType;

/// Lying about: the pistol in the plaza, one weapon in each nook, and the odd things on the towers' roofs.
constexpr VEquipType kInNooks[] = {T::AK47,  T::SubMachineGun, T::Revolver,  T::RabbitGun, T::Grenade, T::SG01,
                                   T::P01,   T::GLA01,         T::Remington, T::Rpg,       T::MiniGun, T::DMR01,
                                   T::SMG02, T::LMG01,         T::GAT01,     T::FT01,      T::EG01,    T::RocketPods};
// The order is a priority: with only four roofs, SG01 and DMR01 at the end are left out, and both
// also lie in nooks.
constexpr VEquipType kOnRoofs[] = {T::Juke, T::NoDamage, T::ChinaHead, T::ChinaHip, T::SG01, T::DMR01};

const CityFeature kItemDrops("Item drops", CityStage::Managers,
                             [](Scene& scene, EraType) { AddItemDrops(scene.Create("ItemDropManager")); });

const CityFeature kPickups("Pickups", CityStage::Inhabitants, [](Scene& scene, EraType) {
  Object& root = scene.Create("Pickups");
  const auto put = [&](VEquipType type, const Site& site) {
    Template::At(PickupPath(type)).Instantiate({site.position, site.Rotation(), root});
  };
  put(T::DesertEagle, Sites::kPistol);
  static_assert(std::size(kInNooks) <= std::size(Sites::kNooks));
  for (size_t i = 0; i < std::size(kInNooks); ++i) put(kInNooks[i], Sites::kNooks[i]);
  // The number of roofs is known only at run time, so the loop stops at the shorter list, whereas
  // the nooks are checked at compile time.
  const std::vector<Site> roofs = Sites::Rooftops();
  for (size_t i = 0; i < std::size(kOnRoofs) && i < roofs.size(); ++i) put(kOnRoofs[i], roofs[i]);
});

}  // namespace

ItemDropManager& AddItemDrops(Object& managers) {
  auto& drops = managers.Add<ItemDropManager>();
  drops.treasure = Template::At(TreasureChest::kTemplatePath);
  drops.katanaTemplate = Template::At(kKatanaPath);
  drops.lightSaberTemplate = Template::At(kLightsaberPath);
  // These 23 types are the ones that the pickups above use: the 18 in nooks, the pistol and four
  // of those on roofs.
  drops.DropEquipList = {T::AK47,  T::SubMachineGun, T::Revolver,  T::RabbitGun, T::Grenade,    T::SG01,
                         T::P01,   T::GLA01,         T::Remington, T::Rpg,       T::MiniGun,    T::DMR01,
                         T::SMG02, T::LMG01,         T::GAT01,     T::FT01,      T::EG01,       T::RocketPods,
                         T::Juke,  T::NoDamage,      T::ChinaHead, T::ChinaHip,  T::DesertEagle};
  drops.DropEquipProList = {T::DLC_GoldenGun, T::DLC_GatlingGun,     T::DLC_Sushi, T::DLC_Chainsaw,
                            T::DLC_KoalaBeam, T::DLC_KoalaBeam_Holo, T::MaxPower};
  return drops;
}

}  // namespace vandrel
