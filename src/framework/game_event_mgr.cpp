/*
 * Keeps handlers in lists, one for each pair of layer and key, and calls them in the order they
 * were added. Both numbers are folded into one id, under which the map finds the list. Handlers
 * may add or remove handlers while an event is being fired.
 */
#include "framework/game_event_mgr.h"

namespace vandrel {
namespace {

// Key 5 of layer 2 becomes 2 * `maxEventCount` + 5. Handlers are given this id, not the bare key.
int EventId(TEventLayer::LayerEnum layer, int key) { return layer * TEventLayer::maxEventCount + key; }

}  // namespace

void OnEvent::operator()(int key, EventParams param) const {
  // Once the owner is gone, the handler does nothing.
  if (owner) Guarded(owner.Get(), [&] { call(key, param); });
}

bool ListenerWrap::Add(const OnEvent& handler) {
  if (std::ranges::count(handlers, handler) > 0) return false;
  handlers.push_back(handler);
  return true;
}

// Works on copies and looks its place up again after each call, since a handler may change the
// vector and invalidate iterators.
void ListenerWrap::Fire(int key, EventParams param) const {
  const auto at = [&](auto place) { return place < handlers.end() ? std::optional(*place) : std::nullopt; };
  const auto after = [&](const OnEvent& handler, const std::optional<OnEvent>& ifRemoved) {
    const auto place = std::ranges::find(handlers, handler);
    return place == handlers.end() ? ifRemoved : at(place + 1);
  };
  for (std::optional<OnEvent> handler = at(handlers.begin()); handler;) {
    // Noted before the call, for a handler that removes itself: of A, B and C, if A goes, B is
    // next. If A stays, the list as it is now decides, so handlers added at the end get their turn
    // too.
    const std::optional<OnEvent> successor = after(*handler, std::nullopt);
    (*handler)(key, param);
    handler = after(*handler, successor);
  }
}

bool GameEventMgr::Key::IsInRange() const {
  if (number > TEventLayer::maxEventCount) LogWarning("键值超出TEventLayer的极限范围:{}", name);
  return number <= TEventLayer::maxEventCount;
}

bool GameEventMgr::Add(const Key& key, const OnEvent& handler, TEventLayer::LayerEnum layer) {
  if (!key.IsInRange()) return false;
  std::shared_ptr<ListenerWrap>& wrap = listeners[EventId(layer, key.number)];
  if (!wrap) wrap = std::make_shared<ListenerWrap>();
  const bool added = wrap->Add(handler);
  if (!added) LogWarning("Already Register Same Event:{}", key.name);
  return added;
}

void GameEventMgr::Remove(const Key& key, const OnEvent& handler, TEventLayer::LayerEnum layer) {
  const auto found = listeners.find(EventId(layer, key.number));
  // The list stays in the map even when empty, so `Fire` still returns true for it.
  if (found != listeners.end()) found->second->Remove(handler);
}

bool GameEventMgr::Fire(const Key& key, TEventLayer::LayerEnum layer, EventParams param) {
  if (!key.IsInRange()) return false;
  const auto found = listeners.find(EventId(layer, key.number));
  if (found == listeners.end()) return false;
  const std::shared_ptr<ListenerWrap> wrap = found->second;  // A handler may clean the layer up.
  wrap->Fire(found->first, param);
  return true;
}

void GameEventMgr::CleanUp(TEventLayer::LayerEnum layer) {
  listeners.erase(listeners.lower_bound(EventId(layer, 0)),
                  listeners.upper_bound(EventId(layer, TEventLayer::maxEventCount)));
}

}  // namespace vandrel
