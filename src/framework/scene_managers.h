#pragma once

// Managers that only hold references into their scene.

#include "framework/singleton_behaviour.h"

namespace vandrel {

class HeadController;

/// The parents of what is made during play.
class SpawnParentManager : public SingletonBehaviour<SpawnParentManager> {
 public:
  Ref<Object> Vehicles;
  Ref<Object> Enemies;
  Ref<Object> DiedBodies;
};

class TutorialManager : public SingletonBehaviour<TutorialManager> {
 public:
  bool IsPlayingTutorial = false;
  Ref<Object> content;
  float h = 95;
  float duration = 1;
  Refs<Object> CheckMarks;
  int currentIndex = -1;
  Ref<HeadController> head;
};

class HumanPresetsManager : public SingletonSerializedBehaviour<HumanPresetsManager> {};
class RigidbodyManager : public Component {};
class ShakeManager : public Component {};

}  // namespace vandrel
