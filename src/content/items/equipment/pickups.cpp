/*
 * Registers a pickup template for the key and for every wearable type, under the path that
 * `PickupPath` gives. Each template joins a scaled model, handed to `PickupShow`, with glowing
 * rings on the ground and a trigger whose `VEquipChanger` carries the type.
 */
#include <deque>

#include "content/art/model.h"
#include "content/items/equipment/item_models.h"
#include "engine/core/enum.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/data/constant_scriptable.h"
#include "framework/layers.h"
#include "player/equipment/pickup_show.h"
#include "player/equipment/v_equip_changer.h"

namespace vandrel {
namespace {

constexpr float kReach = 1.1f;
constexpr float kShowScale = 2.4f;

std::shared_ptr<Mesh> PlinthMesh() {
  return Shared<Mesh>("Equipment/Plinth", [] {
    Model plinth;
    plinth.Ring(kUp * 0.02f, 0.5f, 0.035f, Glow(Palette::Butter), 16);
    plinth.Ring(kUp * 0.02f, 0.3f, 0.02f, Glow(Palette::Gold), 12);
    return plinth.Build();
  });
}

void Pickup(Object& pickup, VEquipType type) {
  auto& show = pickup.Add<PickupShow>();
  show.ground = LayerMask::Of(Layer::Ground, Layer::Default);
  Object& model = pickup.AddChild("Model");
  model.SetLocalScale(Vec3(kShowScale));
  Object& look = model.AddChild("Look");
  auto& renderer = look.Add<MeshRenderer>(ItemMesh(type));
  renderer.castShadows = true;
  // Centred on its turning axis.
  look.SetLocalPosition(-renderer.mesh->bounds.Center() * Vec3(1, 0, 1));
  // A pair, and large enough to see from afar.
  if (type == VEquipType::Boots) {
    // The pair is the same mesh twice, set 0.07 to either side of the axis in place of the
    // centring above. At a scale of 2.4 * 2.2 = 5.28 that puts them about 0.74 apart.
    model.SetLocalScale(Vec3(kShowScale * 2.2f));
    look.SetLocalPosition({0.07f, 0, 0});
    model.AddChild("Other boot", {-0.07f, 0, 0}).Add<MeshRenderer>(ItemMesh(type));
  }
  if (type == VEquipType::GAT01) {
    // The barrels hang under the look, so they share its centring offset.
    for (const float x : {-0.06f, 0.06f}) look.AddChild("Barrel", {x, 0, 0}).Add<MeshRenderer>(GatlingBarrelMesh());
  }
  show.model = model;
  pickup.AddChild("Plinth").Add<MeshRenderer>(PlinthMesh()).castShadows = false;

  // Not under the scaled model, so the radius stays 1.1. From a centre 0.8 up, it reaches about
  // 0.75 sideways at ground level.
  Object& trigger = pickup.AddChild("Trigger", kUp * 0.8f);
  trigger.SetTag(ConstantScriptable::Tag_Equip);
  trigger.SetLayer(Layer::Volume);
  trigger.Add<SphereCollider>(kReach).SetTrigger(true);
  trigger.Add<VEquipChanger>().EquipType = type;
}

const struct PickupRecipes {
  PickupRecipes() {
    types.push_back(VEquipType::Key);
    for (const VEquipType type : WearableTypes()) types.push_back(type);
    for (const VEquipType type : types) {
      // `type` is captured by value, as the recipe runs after the loop is over.
      recipes.emplace_back(PickupPath(type), [type](Object& pickup) { Pickup(pickup, type); });
    }
  }
  std::vector<VEquipType> types;
  // A deque never moves its elements when it grows at the end, so each recipe keeps its address.
  std::deque<TemplateRecipe> recipes;
} kPickups;

}  // namespace

std::string PickupPath(VEquipType type) { return fmt::format("Prefabs/Equipment/{}", EnumName(type)); }

}  // namespace vandrel
