// The paints of the edition that has no police.

#include "content/art/palette.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"

namespace vandrel {
namespace {

const ResourceRecipe<Material> kWoodStick("Materials/PoliceWoodStick", [] { return Material::Lit(Palette::Brown); });
const ResourceRecipe<Material> kTaxi("Materials/TaxiCarMat", [] { return Material::Lit(Palette::Yellow); });
const ResourceRecipe<Material> kPlainPaint("Materials/PoliceCarPaintMat", [] { return Material::Lit(Palette::White); });

}  // namespace
}  // namespace vandrel
