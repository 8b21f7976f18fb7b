// What stands on the pavements, and the woods around the town.

#include "content/art/nature/plants.h"
#include "content/art/props/street_furniture.h"
#include "content/scenes/city/street_lamps.h"

namespace vandrel {
namespace {

using namespace City;

/// From the kerb to the line that the furniture stands on.
constexpr float kSetback = 0.7f;

/// The kerb along one side of a road.
/// How far from the middle of a stretch of road with no block beside it its lamp stands, between the hangars there.
constexpr float kOpenRoadLamp = -14;

struct Kerbside {
  Vec2 middle;
  /// Toward the road.
  float yaw;

  Vec2 At(float along) const { return middle + FromAbove(AngleAxis(yaw, kUp) * kRight * along); }
};

const Block* BlockAt(Vec2 point) {
  const auto found = std::ranges::find_if(Blocks(), [=](const Block& block) { return block.Kerb().Contains(point); });
  return found == Blocks().end() ? nullptr : &*found;
}

bool IsOnBusRoute(Vec2 point) {
  return Inset(kBusRoute, 1).Contains(point) && !Inset(kBusRoute, kRoadWidth).Contains(point);
}

void StreetTree(Plot& plot, const FixturePtr& tree, Vec2 place) {
  plot.Disc(place, 0.55f, Palette::Brown);
  plot.Plant(tree, place, 0.95f);
}

void Furnish(Plot& plot, const Kerbside& side, District district) {
  const bool busy = district == District::Downtown || district == District::Plaza || district == District::Arena;
  const bool industrial = district == District::Harbour || district == District::PowerPlant;
  for (float along : {-12.f, 12.f}) PutStreetLamp(plot, side.At(along), side.yaw);
  if (busy) plot.Put(TrafficLight(), side.At(-20.5f), side.yaw);
  plot.Put(plot.random.Chance(0.5f) ? Hydrant() : LitterBin(), side.At(plot.random.Chance(0.5f) ? 14 : -10), side.yaw);
  if (industrial) return;

  // The plaza's sides stay open.
  if (district != District::Plaza) {
    for (float along : {-17.f, 17.f}) StreetTree(plot, busy ? LeafyTree() : Poplar(), side.At(along));
  }
  if (IsOnBusRoute(side.middle)) {
    plot.Put(BusStop(), side.At(6.5f), side.yaw);
  } else if (busy) {
    plot.Put(plot.random.Pick(std::array{Bench(), Bench(), PhoneBox(), PostBox()}), side.At(6.5f), side.yaw + 180);
  }
}

const PlotFeature kStreets("Streets", {0, 0}, [](Plot& plot) {
  for (const Road& road : Roads()) {
    for (float turn : {90.f, 270.f}) {
      const float yaw = Yaw(road.to - road.from) + turn;
      const Kerbside side{
          FromAbove((road.from + road.to) / 2 - AngleAxis(yaw, kUp) * kForward * (kRoadWidth / 2 + kSetback)), yaw};
      if (const Block* block = BlockAt(side.middle)) {
        Furnish(plot, side, block->district);
      } else {
        // Off the middle of the stretch, which is where what stands back from an open road faces it: a lamp there
        // would stand before a hangar's door and take the neck thrown at the hangar.
        PutStreetLamp(plot, side.At(kOpenRoadLamp), yaw);
      }
    }
  }
});

const PlotFeature kWoods("Woods", {0, 0}, [](Plot& plot) {
  for (float side : {-1.f, 1.f}) {
    plot.Scatter({LeafyTree(), FirTree(), AutumnTree(), Boulder(), Bush()},
                 {{side * 176 - 12, -150}, {side * 176 + 12, 220}}, 44, 1.4f);
    plot.Scatter({FirTree()}, {{side * 245 - 55, -150}, {side * 245 + 55, 300}}, 70, 2.3f);
  }
  plot.Scatter({FirTree()}, {{-190, 228}, {190, 320}}, 80, 2.3f);
});

}  // namespace
}  // namespace vandrel
