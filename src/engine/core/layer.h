#pragma once

#include <cstdint>

namespace vandrel {

/// Every object is on one of 32 layers, which cameras, queries and the collision matrix select by. The engine knows
/// these; the game names the rest.
namespace Layer {
inline constexpr int Default = 0;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Count = 32;
}  // namespace Layer

/// A set of layers.
struct LayerMask {
  uint32_t bits = 0;

  template <class... Layers>
  static constexpr LayerMask Of(Layers... layers) {
    return {(0u | ... | (1u << layers))};
  }
  static constexpr LayerMask All() { return {~0u}; }

  constexpr bool Has(int layer) const { return bits >> layer & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace vandrel
