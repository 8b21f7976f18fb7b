#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// The player's input as the human form's abilities want it: once for each physics step, and as the camera sees it.
class tpPlayerInput : public UpdateFromEx {
 public:
  /// The main camera, unless set.
  Ref<Object> m_Camera;

  Vec3 RelativeInput() const { return m_RelativeInput; }
  float HorizontalInput() const { return m_HorizontalInput; }
  float VerticalInput() const { return m_VerticalInput; }
  /// A thumb never pushes exactly along an axis, so a little of the other one is let pass.
  bool IsSideways() const { return std::abs(m_HorizontalInput) > kSlack; }
  bool IsUpOrDown() const { return std::abs(m_VerticalInput) > kSlack; }

  /// True for everyone who asks within a step or two of the first, then not until the button has been released.
  bool GetButtonDown(const std::string& name);

  void UpdateMe() override;
  void FixedUpdateMe() override;

 private:
  static constexpr float kSlack = 0.2f;

  void OnStart() override;

  Vec3 m_RelativeInput;
  float m_HorizontalInput = 0;
  float m_VerticalInput = 0;
  std::vector<std::string> m_ButtonsDown;
  std::vector<std::string> m_ButtonsUp;
  /// In physics steps.
  int64_t m_LastTimeReset = 0;
};

}  // namespace vandrel
