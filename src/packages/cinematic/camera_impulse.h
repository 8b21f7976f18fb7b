#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// A shake that dies away.
struct CameraImpulse {
  /// Metres.
  float strength = 0.3f;
  float seconds = 0.4f;
  /// Swings a second.
  float frequency = 14;
};

/// The shakes under way, which every `CameraBrain` adds to its view.
namespace CameraImpulses {

void Add(const CameraImpulse& impulse);
/// Makes them run on real time; otherwise a pause holds them.
void SetIgnoreTimeScale(bool ignore);
/// In the camera's axes.
Vec3 Offset();

}  // namespace CameraImpulses

/// A shake placed in a scene.
class ImpulseSource : public Component {
 public:
  CameraImpulse impulse;

  void GenerateImpulse() { CameraImpulses::Add(impulse); }
};

}  // namespace vandrel
