#pragma once

#include "content/art/fixture.h"

namespace vandrel {

FixturePtr LeafyTree();
FixturePtr BlossomTree();
FixturePtr AutumnTree();
FixturePtr Poplar();
FixturePtr FirTree();
FixturePtr PalmTree();
FixturePtr Bush();
/// 4 m along x.
FixturePtr Hedge();
FixturePtr Boulder();

// These have nothing solid.

FixturePtr Flowers(int variant);
FixturePtr GrassTuft();
/// 6 m along x: cabbages, wheat or pumpkins.
FixturePtr CropRow(int variant);

}  // namespace vandrel
