#pragma once

#include "content/art/fixture.h"
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace vandrel {

/// The one material of all buildings and props. Its "_Emissive_Color" lights their windows.
std::shared_ptr<Material> CityMaterial();

/// A child of `parent` that shows `fixture` and has its colliders, all on the one object.
Object& PlaceFixture(Object& parent, const Fixture& fixture, Vec3 position, float yaw = 0, float scale = 1);

/// Lets the player wreck a placed fixture. Every building and prop that can be wrecked goes through here.
void MakeWreckable(Object& object, WreckSize size);

}  // namespace vandrel
