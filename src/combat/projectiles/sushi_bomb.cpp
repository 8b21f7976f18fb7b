/*
 * Throws a sushi bomb, sticks it to what it hits and cleans up after it. `Initialize` picks a
 * mesh, lists the bomb with the sushi gun and lobs it; a collision leaves an anchor on the struck
 * object, whose pose `UpdateMe` then copies each frame. Each way out drops that anchor through
 * `LetGo`.
 */
#include "combat/projectiles/sushi_bomb.h"

#include "engine/core/random.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "framework/data/data_asset_manager.h"
#include "player/equipment/special_guns.h"
#include "player/equipment/v_equip_checker.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

constexpr char kAnchorName[] = "Sushi Position";

// Null if the player, the equipment checker or the gun itself is absent. The bomb still flies
// then, but is in no gun's list.
Ref<VEquip_Sushi> SushiGun() {
  const auto player = VandrelManager::Instance();
  if (!player || !player->VEquipCheckerScript) return nullptr;
  const auto& table = player->VEquipCheckerScript->VEquipments;
  const auto found = table.find(VEquipType::DLC_Sushi);
  if (found == table.end() || !found->second.Equipment) return nullptr;
  return found->second.Equipment->object.Get<VEquip_Sushi>();
}

}  // namespace

void SushiBomb::Initialize(const ProjectileData& data) {
  if (!meshFilter) {
    const auto marked = object.GetInChildren<SushiMeshRandomizer>();
    meshFilter = marked && marked->meshFilter ? marked->meshFilter : object.GetInChildren<MeshRenderer>();
  }
  const auto& meshes = DataAssetManager::EffectData().SushiMeshes;
  if (meshFilter && !meshes.empty()) {
    meshFilter->mesh = meshes[Random().Int(0, static_cast<int>(meshes.size()))].Get();
  }
  if (!sushi) sushi = SushiGun();
  if (sushi) {
    // Removing first keeps a bomb from being listed twice and puts it last in throw order.
    // `RemoveSushi` must therefore accept a bomb that is not listed.
    sushi->RemoveSushi(*this);
    sushi->AddSushi(*this);
  }
  Throw(data, Arc::Lob);
}

void SushiBomb::OnCollisionEnter(const Collision& collision) {
  // Another shot landing on this one does not carry it off, nor does it stick to one.
  if (collision.other.object.GetInParent<ThrownProjectile>()) return;
  Object& anchor = Object::Create(kAnchorName);
  // As a child of the struck object the anchor follows its movement, and the bomb itself never has
  // to be parented to it.
  anchor.SetParent(collision.other.object);
  anchor.SetPositionAndRotation(object.Position(), object.Rotation());
  if (target) target->Destroy();
  target = anchor;
  // Physics would otherwise pull the body away from the pose copied in `UpdateMe`.
  if (rigidbody) rigidbody->SetKinematic(true);
}

void SushiBomb::UpdateMe() {
  if (target) object.SetPositionAndRotation(target->Position(), target->Rotation());
}

void SushiBomb::Explode() {
  if (sushi) sushi->RemoveSushi(*this);
  LetGo();
  Blast(VAttackType::DLC_Sushi);
}

void SushiBomb::Destroy() {
  LetGo();
  ThrownProjectile::Destroy();
}

void SushiBomb::OnDisable() {
  if (sushi) sushi->RemoveSushi(*this);
  LetGo();
  ThrownProjectile::OnDisable();
}

void SushiBomb::LetGo() {
  if (target) target->Destroy();
  target = nullptr;
}

}  // namespace vandrel
