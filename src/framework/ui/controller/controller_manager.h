#pragma once

#include <map>

#include "engine/input/input.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

class ControllerDropDown;
class ControllerTypeIcons;
class Text;

/// The look of the button prompts.
enum class CTRLType { KEYBOARD = 0, XBOX = 1, PS4 = 2, Switch = 3 };

/// Keeps the prompts' look, which only the player changes, and notes when the mouse last moved.
class ControllerManager : public SingletonBehaviour<ControllerManager> {
 public:
  CTRLType CurrentCTRL = CTRLType::KEYBOARD;
  Refs<ControllerTypeIcons> ControllerTypeIconsList;
  Refs<ControllerDropDown> ControllerDropDowns;

  void ChangeCTRL(CTRLType ctrl);
  /// Within the last tenth of a second of game time.
  bool IsMovedMouse() const;

 private:
  void OnFrame() override;

  float lastMouseMovedTime = 0;
  Vec2 lastMousePosition;
};

/// Shows one of its objects for each `CTRLType`.
class ControllerTypeIcons : public Component {
 public:
  Refs<Object> Icons;

  void ChangeCTRL(CTRLType ctrl);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Makes the `Dropdown` on its object choose the `CTRLType`.
class ControllerDropDown : public Component {
 public:
  /// Where each type's translated name is read from.
  std::map<CTRLType, Ref<Text>> CTRLTexts;

  void ChangeCTRL(CTRLType ctrl) { Run(Refresh(ctrl)); }
  void Change(int index);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Refresh(CTRLType ctrl);
};

/// Shows the one of its objects that belongs to the kind of input used last.
class LastUsedInputSwitch : public Component {
 public:
  std::map<InputKind, Ref<Object>> looks;

 private:
  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override;
};

}  // namespace vandrel
