#pragma once

#include "engine/core/scene.h"

namespace vandrel {

class Camera;

/// The farm's paddock where both mini-games are played: grass under a clear sky, a rail fence round a ring of trampled
/// earth `radius` wide, hay, trees and a barn beyond. The fence is open, and the view clear, toward `viewBearing`.
void AddMeadow(Scene& scene, float radius, float viewBearing);

/// The main camera, looking at `subject`.
Camera& AddMiniGameCamera(Scene& scene, Vec3 position, Vec3 subject, float fieldOfView = 40);

}  // namespace vandrel
