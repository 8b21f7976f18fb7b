/*
 * Casts a ray along the object's forward axis and lays one quad flat on what it hits; where
 * nothing is within `range`, nothing is drawn.
 */
#include "engine/render/projector.h"

#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"

namespace vandrel {
namespace {

/// Clears road markings and the like, which have no colliders.
constexpr float kLift = 0.04f;

struct StockShadow {
  std::shared_ptr<Material> material = StampMaterial(Stamp::Glow);
};

}  // namespace

const std::shared_ptr<Material>& Projector::StockMaterial() const { return ProcessState<StockShadow>().material; }

Bounds Projector::WorldBounds() const {
  // A box at each end of the ray, joined into one, also covers the ray between them.
  Bounds bounds = Bounds::Around(object.Position(), Vec3(radius * 2));
  bounds.Include(Bounds::Around(object.Position() + object.Forward() * range, Vec3(radius * 2)));
  return bounds;
}

void Projector::Submit(DrawList& list) const {
  const auto hit = Physics::Raycast(object.Position(), object.Forward(), range, ~ignoreLayers, Triggers::Ignore);
  if (!hit) return;
  const Quat lying = LookRotation(-hit->normal, object.Up());
  // The fade is linear: with a range of 30, a hit at 15 halves an alpha of 0.45 to 0.225.
  list.AddQuad(hit->point + hit->normal * kLift, lying * kRight * radius, lying * kUp * radius,
               color.WithAlpha(color.a * (1 - hit->distance / range)), MaterialFor(0));
}

}  // namespace vandrel
