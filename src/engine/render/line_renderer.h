#pragma once

#include <deque>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace vandrel {

/// A band through some points that always faces the camera.
class LineRenderer : public EffectRenderer {
 public:
  std::vector<Vec3> points;
  /// Otherwise the points are in the object's space. The widths are always metres.
  bool worldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) const override;

 private:
  Vec3 InWorld(Vec3 point) const { return worldSpace ? point : object.TransformPoint(point); }
};

/// A band along the way that its object has come. Disabling it forgets the way.
class TrailRenderer : public EffectRenderer {
 public:
  /// How long a piece lasts, in game seconds.
  float time = 0.5f;
  /// How far the object moves before a new point is laid.
  float spacing = 0.15f;
  /// At the object, and at the oldest end.
  float startWidth = 0.3f;
  float endWidth = 0;
  /// Over a piece's life.
  Gradient color{{0, kWhite}, {1, kWhite.WithAlpha(0)}};
  /// Lies across the object's up axis, as a skid mark does, instead of facing the camera.
  bool flat = false;
  /// Turning it off leaves a gap.
  bool emitting = true;

  void Clear() { marks.clear(); }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) const override;
  void OnDisable() override;

 private:
  struct Mark {
    Vec3 position;
    Vec3 up;
    float laidAt;
    bool startsPiece;
  };

  void OnLateFrame() override;

  std::deque<Mark> marks;
  bool wasEmitting = false;
};

}  // namespace vandrel
