#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// The ears. The one enabled last is used; with none, sounds are heard from the main camera.
class AudioListener : public Component {
 public:
  /// The factor on everything that is heard, 0..1.
  static float Volume();
  static void SetVolume(float volume);

  /// The object that sounds are heard from; null when there is neither a listener nor a camera.
  static Ref<Object> Ears();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vandrel
