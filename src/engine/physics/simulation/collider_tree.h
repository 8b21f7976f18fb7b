#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/core/layer.h"
#include "engine/physics/simulation/shape.h"

namespace vandrel::physics {

class ColliderProxy;

/// Rebuilds a tree of bounds once enough has been put into it. Bullet's gradual rebalancing compares addresses, which
/// would make two runs differ.
class TreeBalancer {
 public:
  void CountInsertion() { ++insertions; }
  void Balance(btDbvt& tree);

 private:
  int insertions = 0;
};

/// Finds colliders by their bounds. It may also offer ones that are merely near.
class ColliderTree {
 public:
  btDbvtNode* Insert(ColliderProxy& collider, const Bounds& bounds);
  void Move(btDbvtNode* leaf, const Bounds& bounds);
  void Remove(btDbvtNode* leaf) { tree.remove(leaf); }
  void Balance() { balancer.Balance(tree); }

  void ForEachIn(const Bounds& bounds, auto&& visit) const {
    Walk(tree.m_root, visit, [volume = VolumeOf(bounds)](const btDbvtVolume& node) { return Intersect(node, volume); });
  }

  /// Visits what `bounds` passes on its way. `visit` may shorten `distance`.
  void ForEachAlong(const Bounds& bounds, Vec3 direction, const float& distance, auto&& visit) const {
    Vec3 pace;
    for (int axis = 0; axis < 3; ++axis) pace[axis] = std::abs(direction[axis]) > 1e-20f ? 1 / direction[axis] : 1e20f;
    Walk(tree.m_root, visit, [&](const btDbvtVolume& node) {
      const Vec3 low = (FromBullet(node.Mins()) - bounds.max) * pace;
      const Vec3 high = (FromBullet(node.Maxs()) - bounds.min) * pace;
      const Vec3 enters = glm::min(low, high), leaves = glm::max(low, high);
      return Max(Max(enters.x, enters.y), Max(enters.z, 0)) <= Min(Min(leaves.x, leaves.y), Min(leaves.z, distance));
    });
  }

 private:
  static btDbvtVolume VolumeOf(const Bounds& bounds, float padding = 0) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min - padding), ToBullet(bounds.max + padding));
  }

  static void Walk(const btDbvtNode* node, auto& visit, const auto& reaches) {
    for (; node && reaches(node->volume); node = node->childs[1]) {
      if (node->isleaf()) return visit(*static_cast<ColliderProxy*>(node->data));
      Walk(node->childs[0], visit, reaches);
    }
  }

  btDbvt tree;
  TreeBalancer balancer;
};

/// A tree for each layer, so that a search never walks through the colliders of layers that it does not want: a ray
/// for the ground passes by a crowd's hit boxes without looking at one.
class LayeredColliderTrees {
 public:
  /// Where a collider on that layer belongs.
  ColliderTree& Of(int layer) { return trees.at(layer); }
  void Balance() {
    for (ColliderTree& tree : trees) tree.Balance();
  }

  void ForEachIn(const Bounds& bounds, LayerMask mask, auto&& visit) const {
    for (int layer = 0; layer < Layer::Count; ++layer) {
      if (mask.Has(layer)) trees[layer].ForEachIn(bounds, visit);
    }
  }

  /// As `ColliderTree::ForEachAlong`; a shortened `distance` holds for the layers that come after.
  void ForEachAlong(const Bounds& bounds, Vec3 direction, const float& distance, LayerMask mask, auto&& visit) const {
    for (int layer = 0; layer < Layer::Count; ++layer) {
      if (mask.Has(layer)) trees[layer].ForEachAlong(bounds, direction, distance, visit);
    }
  }

 private:
  std::array<ColliderTree, Layer::Count> trees;
};

}  // namespace vandrel::physics
