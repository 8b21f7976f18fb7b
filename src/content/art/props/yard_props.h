#pragma once

// What lies about in gardens, fields, building sites, docks and on the beach.

#include "content/art/fixture.h"

namespace vandrel {

/// Fences and hedges come in pieces this long, along x.
inline constexpr float kFenceLength = 4;
FixturePtr PicketFence();
FixturePtr RailFence();
FixturePtr SiteFence();

FixturePtr TrafficCone();
FixturePtr RoadBarrier();
FixturePtr Crate();
FixturePtr OilDrum(int variant);
FixturePtr PipeStack();
/// 6 m along x, 2.5 m wide and `kContainerHeight` high.
FixturePtr ShippingContainer(int variant);
inline constexpr float kContainerHeight = 2.5f;
FixturePtr Bollard();
FixturePtr Transformer();

FixturePtr HayBale();
FixturePtr Swing();
FixturePtr Sunshade(int variant);
FixturePtr Campfire();
/// Its waterline is at its origin.
FixturePtr SailingBoat(int variant);
FixturePtr Windsock();

}  // namespace vandrel
