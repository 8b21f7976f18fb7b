/*
 * Resolves the material each slot is drawn with: its own entry, or a stock one where that is
 * missing or null. Renderers may share materials until `OwnMaterial` puts a private copy in a
 * slot.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace vandrel {
namespace {

struct StockMaterials {
  std::shared_ptr<Material> lit = Material::Lit();
  std::shared_ptr<Material> blended = StampMaterial(Stamp::Square);
};

}  // namespace

std::shared_ptr<Material> Renderer::SharedMaterial(size_t slot) const {
  return slot < materials.size() ? materials[slot] : nullptr;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material, size_t slot) {
  // Slots skipped by the growth stay null and show the stock material.
  if (slot >= materials.size()) materials.resize(slot + 1);
  materials[slot] = std::move(material);
}

Material& Renderer::OwnMaterial(size_t slot) {
  if (slot >= ownCopies.size()) ownCopies.resize(slot + 1);
  // A slot counts as owned only while it still holds the copy made for it, so setting another
  // material leads to a new clone. Emptiness is tested first because an empty slot and an expired
  // copy are both null and would compare equal.
  if (!SharedMaterial(slot) || materials[slot] != ownCopies[slot].lock()) {
    SetMaterial(MaterialFor(slot).Clone(), slot);
    ownCopies[slot] = materials[slot];
  }
  return *materials[slot];
}

bool Renderer::IsVisible() const {
  const Ref<Camera> camera = Camera::Main();
  return IsActiveAndEnabled() && camera && camera->cullingMask.Has(object.Layer()) && camera->Sees(WorldBounds());
}

const Material& Renderer::MaterialFor(size_t slot) const {
  return slot < materials.size() && materials[slot] ? *materials[slot] : *StockMaterial();
}

const std::shared_ptr<Material>& Renderer::StockMaterial() const { return ProcessState<StockMaterials>().lit; }

const std::shared_ptr<Material>& EffectRenderer::StockMaterial() const {
  return ProcessState<StockMaterials>().blended;
}

}  // namespace vandrel
