/*
 * Relays focus changes of the application, through the kernel layer of the event bus, to two lists
 * of named actions. The focus callback sends an event, the bus calls the handler that `OnWake`
 * subscribed for it, and the handler runs its list. `OnDestroy` ends both subscriptions, after
 * which the bus no longer reaches these lists.
 */
#include "framework/lm_app_state.h"

namespace vandrel {

void LMAppState::BindEvent_OnGameInBackgroud(Action action, const std::string& name) {
  Bind(OnGameInBackgroudEvents, {name, std::move(action)});
}

void LMAppState::BindEvent_OnGameIsFocused(Action action, const std::string& name) {
  Bind(OnGameIsFocusedEvents, {name, std::move(action)});
}

void LMAppState::UnBindEvent(const std::string& name) {
  const auto isNamed = [&](const Binding& binding) { return binding.name == name; };
  std::erase_if(OnGameInBackgroudEvents, isNamed);
  std::erase_if(OnGameIsFocusedEvents, isNamed);
}

void LMAppState::OnGameInBackgroud(int key, EventParams param) {
  Log("[LMAppState]应用切入到了后台");
  RunAll(OnGameInBackgroudEvents);
}

void LMAppState::OnGameIsFocused(int key, EventParams param) {
  Log("[LMAppState]应用回到了前台");
  RunAll(OnGameIsFocusedEvents);
}

void LMAppState::Bind(std::vector<Binding>& bindings, Binding binding) {
  // A replaced action keeps its place: binding "a", "b" and then "a" again still runs "a" first.
  const auto old = std::ranges::find(bindings, binding.name, &Binding::name);
  (old == bindings.end() ? bindings.emplace_back() : *old) = std::move(binding);
}

void LMAppState::RunAll(std::vector<Binding> bindings) {
  for (const Binding& binding : bindings) {
    // An empty action may be bound, and calling an empty `std::function` would throw.
    if (binding.action) binding.action();
  }
}

void LMAppState::OnWake() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Subscribe(TGlobalEvents::APP_ISBACKGROUND, {*this, &LMAppState::OnGameInBackgroud}, TEventLayer::KERNEL_EVT);
  bus.Subscribe(TGlobalEvents::APP_ISFOCUS, {*this, &LMAppState::OnGameIsFocused}, TEventLayer::KERNEL_EVT);
}

void LMAppState::OnDestroy() {
  GameEventMgr& bus = GameEventMgr::Instance();
  // Handlers compare by object and method, so one built afresh here matches the one from `OnWake`.
  bus.Unsubscribe(TGlobalEvents::APP_ISBACKGROUND, {*this, &LMAppState::OnGameInBackgroud}, TEventLayer::KERNEL_EVT);
  bus.Unsubscribe(TGlobalEvents::APP_ISFOCUS, {*this, &LMAppState::OnGameIsFocused}, TEventLayer::KERNEL_EVT);
}

void LMAppState::OnApplicationPause(bool state) {
  isPause = state;
  LogState();
}

void LMAppState::OnApplicationFocus(bool state) {
  isFocus = state;
  LogState();
  // Only a focus change while `isPause` is true sends an event; otherwise it is just stored and
  // logged.
  if (!isPause) return;
  GameEventMgr::Instance().Send(isFocus ? TGlobalEvents::APP_ISFOCUS : TGlobalEvents::APP_ISBACKGROUND,
                                TEventLayer::KERNEL_EVT);
}

void LMAppState::LogState() const { Log("[LMAppState]isPause: {}, isFocus: {}", isPause, isFocus); }

}  // namespace vandrel
