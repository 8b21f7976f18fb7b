#include "world/power_plant.h"

#include "engine/render/mesh_renderer.h"

namespace vandrel {

namespace {
// Read by the lit shader's "CITY_POWER" variant, which dims whatever glows. The engine's own "_EMISSION" would add the
// colour to every surface instead.
constexpr char kPowered[] = "CITY_POWER";
constexpr char kEmissionColor[] = "_EmissionColor";
}  // namespace

void PowerPlant::OnStart() {
  if (Building) Building->EnableKeyword(kPowered);
  LightUp();
}

void PowerPlant::OnDestroy() {
  if (Building) Building->Set(kEmissionColor, kWhite);
}

void PowerPlant::LightUp() {
  if (Building) Building->Set(kEmissionColor, kWhite);
  if (Saru) Saru->SetActive(false);
}

void PowerPlant::LightDown() {
  if (Building) Building->Set(kEmissionColor, kBlack);
  if (Saru) Saru->SetActive(true);
}

void PowerPlant::OFF(const Refs<MeshRenderer>& renderers) {
  for (const Ref<MeshRenderer>& cable : renderers) {
    if (cable) cable->SetMaterial(CableOFF);
  }
  if (powerCount-- == 1) LightDown();
}

void PowerPlant::Cut(const Refs<MeshRenderer>& cables) {
  if (const Ref<PowerPlant> plant = Instance()) plant->OFF(cables);
}

}  // namespace vandrel
