#include "engine/physics/simulation/collider_tree.h"

namespace vandrel::physics {
namespace {

constexpr float kStillPadding = 0.01f;
/// A leaf that has moved gets room to move on without being sorted in again.
constexpr float kMovingPadding = 0.4f;
constexpr int kInsertionsIgnored = 64;
/// Groups this small are paired up exhaustively.
constexpr int kSmallGroup = 6;

}  // namespace

void TreeBalancer::Balance(btDbvt& tree) {
  if (insertions < kInsertionsIgnored + tree.m_leaves / 2) return;
  insertions = 0;
  tree.optimizeTopDown(kSmallGroup);
}

btDbvtNode* ColliderTree::Insert(ColliderProxy& collider, const Bounds& bounds) {
  balancer.CountInsertion();
  return tree.insert(VolumeOf(bounds, kStillPadding), &collider);
}

void ColliderTree::Move(btDbvtNode* leaf, const Bounds& bounds) {
  if (leaf->volume.Contain(VolumeOf(bounds, kStillPadding / 2))) return;
  btDbvtVolume volume = VolumeOf(bounds, kMovingPadding);
  tree.update(leaf, volume);
}

}  // namespace vandrel::physics
