#pragma once

// Components that only have work to do on a console.

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace vandrel {

class XboxGamerTagDisplay : public Component {
 private:
  void OnWake() override { object.Destroy(); }
};

class NXPostProcessDisabler : public Component {
 public:
  Ref<Component> _flareLayer;
  Ref<Object> _diedPanel;
  Color _diedPanelColor;
};

class TransformLocker : public Component {};
class UIPointerAnimation : public Component {};
class SVGDebugMesh : public Component {};
class XboxPluginInitializer : public Component {};
class NXPluginInitializer : public Component {};

}  // namespace vandrel
