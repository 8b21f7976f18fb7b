#pragma once

#include "engine/core/component.h"

namespace vandrel {

class Renderer;

/// Hides a character that is far from the camera or behind it.
class CharacterDistanceChecker : public Component {
 public:
  enum class State { Setup = 0, Update = 1 };

  /// Its renderers that are on in the first frame are the ones switched.
  Ref<Object> obj;
  /// Doubled as it wakes.
  float checkDistance = 35;
  /// How much further a character that is shown may go, so that it does not flicker.
  float checkDistanceFarOffset = 5;

  void SetupDistanceSq();

 private:
  void OnWake() override;
  void OnFrame() override;
  void Check();

  float checkDistanceSq = 0;
  float checkDistanceFarSq = 0;
  Refs<Renderer> switchingList;
  bool isEnabled = true;
  Ref<Camera> refCamera;
  State curState = State::Setup;
};

}  // namespace vandrel
