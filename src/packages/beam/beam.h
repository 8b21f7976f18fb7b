#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"

namespace vandrel {

/// What a beam is like. An emitter carries one, and copies it into the one on each shot.
class BeamParameters : public Component {
 public:
  Color color = Color::Hex(0x4fe3f2);
  /// The shot's uniform scale, which is its width in metres.
  float scale = 1;
  float maxLength = 80;
  /// What stops it.
  LayerMask blockers = LayerMask::Of(Layer::Default);
  /// Set this on a shot to wind it down.
  bool end = false;

  void CopyFrom(const BeamParameters& other);
};

/// A beam along its object's forward axis, shaped by the `BeamParameters` beside it. It shoots out until something
/// stops it; once ended it thins away and destroys its object.
class BeamShot : public EffectRenderer {
 public:
  /// Metres a second.
  float speed = 140;
  float fadeSeconds = 0.3f;
  /// Optional: kept at the far end, and active while the beam is hitting something.
  Ref<Object> impact;
  /// Optional, on this object: stretched along the beam, and disabled once it has ended.
  Ref<BoxCollider> volume;

  /// In metres.
  float Reach() const { return reach; }
  const std::optional<RayHit>& Hit() const { return hit; }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) const override;

 private:
  void OnWake() override { parameters = object.GetOrAdd<BeamParameters>(); }
  void OnLateFrame() override;
  Vec3 Tip() const { return object.Position() + object.Forward() * reach; }
  float Width() const { return std::abs(object.Scale().x) * strength; }

  Ref<BeamParameters> parameters;
  std::optional<RayHit> hit;
  float reach = 0;
  float strength = 1;
};

/// Rings that spread from a muzzle as a beam starts. It destroys its object when they are gone.
class BeamWave : public EffectRenderer {
 public:
  Color color = Color::Hex(0x4fe3f2);
  float radius = 3;
  float seconds = 0.5f;

  Bounds WorldBounds() const override { return Bounds::Around(object.Position(), Vec3(radius * 3)); }
  void Submit(DrawList& list) const override;

 private:
  void OnFrame() override;

  float age = 0;
};

}  // namespace vandrel
