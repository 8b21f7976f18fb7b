#pragma once

#include "framework/game_event_mgr.h"

namespace vandrel {

/// Turns the application's going to the background and coming back into events, and runs the actions bound to them.
class LMAppState : public SingletonComponent<LMAppState> {
 public:
  using Action = std::function<void()>;

  /// Nothing: reaching the instance to call this is what creates it.
  void Initialize() {}
  /// These replace an action already bound under that name.
  void BindEvent_OnGameInBackgroud(Action action, const std::string& name);
  void BindEvent_OnGameIsFocused(Action action, const std::string& name);
  void UnBindEvent(const std::string& name);

  void OnGameInBackgroud(int key, EventParams param);
  void OnGameIsFocused(int key, EventParams param);

 private:
  struct Binding {
    std::string name;
    Action action;
  };

  static void Bind(std::vector<Binding>& bindings, Binding binding);
  /// Takes a copy, since an action may bind and unbind.
  static void RunAll(std::vector<Binding> bindings);
  void OnWake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool state) override;
  void OnApplicationFocus(bool state) override;
  void LogState() const;

  bool isPause = false;
  bool isFocus = false;
  std::vector<Binding> OnGameInBackgroudEvents;
  std::vector<Binding> OnGameIsFocusedEvents;
};

}  // namespace vandrel
