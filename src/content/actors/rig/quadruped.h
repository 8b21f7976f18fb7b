#pragma once

#include "content/actors/rig/animal_head.h"
#include "content/actors/rig/body.h"

namespace vandrel {

struct TailLook {
  /// From its root to its tip; zero for no tail.
  Vec3 reach{0, -0.1f, -0.2f};
  float radius = 0.05f;
  /// The radius near its end, which takes `tipColor`.
  float tipRadius = 0.05f;
  std::optional<Color> tipColor;
};

/// Adds a tail that starts at the bone "Tail".
void AddTail(Model& model, const Skeleton& skeleton, const TailLook& tail, Color coat);

/// A four-legged animal, in metres.
struct QuadrupedLook {
  /// Looks that differ in any way need different names.
  std::string name;
  /// To the top of its back.
  float height = 1.2f;
  /// From the hips to the shoulders.
  float length = 0.75f;
  /// Half its width and half its depth.
  Vec2 girth{0.2f, 0.24f};
  /// The radius of its lower legs.
  float leg = 0.04f;
  /// From the base of the neck to the head.
  Vec3 neck{0, 0.45f, 0.2f};
  float neckRadius = 0.085f;
  /// Degrees by which it carries its nose down.
  float headTilt = 8;
  Color coat = Palette::Fawn;
  Color belly = Palette::White;
  /// The lower legs; the coat's colour if not set.
  std::optional<Color> socks;
  Color feet = Palette::Black;
  bool paws = false;
  HeadLook head;
  TailLook tail;
  /// Repaints the trunk, neck and legs: stripes and patches. It also makes them finer, to give it faces to choose from.
  std::function<void(Piece coat)> pattern;
  /// Adds a mane, wings, a saddle. Give each piece its `Bone`.
  std::function<void(Model&, const Skeleton&)> extras;
};

Skeleton QuadrupedSkeleton(const QuadrupedLook& look);
/// Standing at rest; `Build` it for a statue, or `Skeleton::Skin` it.
Model QuadrupedModel(const QuadrupedLook& look);
std::shared_ptr<Mesh> QuadrupedMesh(const QuadrupedLook& look);
/// Makes `owner` that animal, standing on its origin.
Body Quadruped(Object& owner, const QuadrupedLook& look);

}  // namespace vandrel
