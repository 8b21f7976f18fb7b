#pragma once

// Components that switch things per platform. In this build only the `PC` flag counts.

#include <memory>

#include "engine/core/component.h"

namespace vandrel {

struct Sprite;

struct PlatformFlags {
  bool PC = true;
  bool Xbox = true;
  bool MS_Store = true;
  bool PS4 = true;
  bool Switch = true;
};

/// Enables another component on the chosen platforms only.
class ActiveBehaviour : public Component, public PlatformFlags {
 public:
  Ref<Component> behaviour;

 private:
  void OnWake() override { behaviour->SetEnabled(PC); }
};

/// Keeps its object active on the chosen platforms only.
class ActivePlatform : public Component, public PlatformFlags {
 public:
  void CheckActivePlatform() { object.SetActive(PC); }

 private:
  void OnEnable() override { CheckActivePlatform(); }
  void OnStart() override { CheckActivePlatform(); }
};

/// Hides its object when that is meant for the console.
class PlayStationSetActive : public Component {
 public:
  bool activePS = false;

 private:
  void OnStart() override { object.SetActive(!activePS); }
};

class PSEnterButtonIconChanger : public Component {
 public:
  std::shared_ptr<Sprite> circleSprite;
  std::shared_ptr<Sprite> crossSprite;
};

class PSPluginInitializer {};
class PS4SaveDataDialog {};

}  // namespace vandrel
