/*
 * Places pooled impact effects at hits and sends them back when their particles have died.
 * `Initialize` must come first, since it sets the holder and fills the pools that `AddImpact`
 * draws on. The count and the holder live in one shared process state.
 */
#include "combat/effects/impact_manager.h"

#include "combat/pools/pool_manager.h"
#include "engine/core/find.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"

namespace vandrel {
namespace {

constexpr char kFolder[] = "Effects/";
constexpr char kHolderName[] = "EffectsParent";
constexpr std::pair<const char*, int> kPools[] = {{"Ricochet", 15}, {"BloodSplatsLQ", 10}, {"VehicleCollision", 3}};

struct Impacts {
  int count = 0;
  Ref<Object> impactHolder;
};

}  // namespace

void ImpactManager::Initialize() {
  const Ref<Object> found = FindNamed(kHolderName);
  ProcessState<Impacts>().impactHolder = found ? *found : Object::Create(kHolderName);
  for (const auto& [name, amount] : kPools) PoolManager::CreatePool(kFolder, name, amount);
}

void ImpactManager::Reset() { ProcessState<Impacts>().count = 0; }

int ImpactManager::impactCounter() { return ProcessState<Impacts>().count; }

Ref<Object> ImpactManager::AddImpact(const std::string& anImpact, const HitData& aHitData, bool aDelete) {
  Impacts& impacts = ProcessState<Impacts>();
  // Counted before the lookup, so an unknown name counts too.
  ++impacts.count;
  const ImpactData data{.templateName = anImpact};
  const Ref<Object> impact = PoolManager::GetOrLoad(kFolder, data.templateName);
  if (!impact) return nullptr;

  impact->SetPosition(aHitData.position);
  if (aDelete) impact->Add<DestroyOnParticlesDone>().Initialize(data.templateName);
  impact->SetParent(impacts.impactHolder);
  return impact;
}

void ImpactManager::ImpactForce(RigidBody& body, Vec3 aDirection, float aStrength) {
  constexpr float kLift = 1.7f, kForce = 80, kTorque = 1000;
  constexpr int kRollJitter = 20;
  // The lift grows with mass: a mass of 10 and a draw of 0.5 give 1.7 + 5 = 6.7.
  const float lift = kLift + Random().Range(0.3f, 1) * body.Mass();
  body.AddForce((aDirection + kUp * lift) * (aStrength * kForce));
  // Turning the direction by 70 to 110 degrees about the vertical gives an axis roughly across the
  // push. `aStrength` does not affect the spin.
  body.AddTorque(AngleAxis(90 + Random().Int(-kRollJitter, kRollJitter + 1), kUp) * aDirection * kTorque);
}

void DestroyOnParticlesDone::Initialize(std::string aTemplateName) {
  templateName = std::move(aTemplateName);
  systems = object.GetAllInChildren<ParticleSystem>(Inactive::Include);
  // A looping system would stay alive and keep the object from its pool.
  for (const Ref<ParticleSystem>& system : systems) system->looping = false;
}

void DestroyOnParticlesDone::OnFrame() {
  const auto isAlive = [](const Ref<ParticleSystem>& system) { return system && system->IsAlive(); };
  // A destroyed system counts as finished, and an empty list returns the object in the first
  // frame.
  if (std::ranges::none_of(systems, isAlive)) PoolManager::ReturnObjectToPool(templateName, object);
}

}  // namespace vandrel
