#pragma once

#include <any>
#include <map>
#include <span>

#include "engine/core/enum.h"
#include "framework/singleton.h"

namespace vandrel {

struct TEventLayer {
  enum LayerEnum { KERNEL_EVT = 0, UI_EVT = 1, AUDIO_EVT = 2, GAMEPLAY_EVT = 3, LUMORAS_INTERNAL = 4 };
  /// The highest key, and the distance between two layers' event ids.
  static constexpr int maxEventCount = 65536;
};

enum class TGlobalEvents {
  PAUSE_GAME = 1000,
  LIVE_GAME = 1001,
  APP_ISBACKGROUND = 1002,
  APP_ISFOCUS = 1003,
  UI_LOCALIZE = 1004,
};
template <>
inline constexpr int kEnumFirst<TGlobalEvents> = ToInt(TGlobalEvents::PAUSE_GAME);

struct TGameEventMgrSettings {};

using EventParams = std::span<const std::any>;

/// A method of an object, as a handler. Two are equal when both the object and the method are.
class OnEvent {
 public:
  template <class T>
  OnEvent(T& target, void (T::*method)(int, EventParams))
      : owner(target),
        method(method),
        isMethod([method](const std::any& other) {
          const auto* theirs = std::any_cast<decltype(method)>(&other);
          return theirs && *theirs == method;
        }),
        call(std::bind_front(method, &target)) {}

  bool operator==(const OnEvent& other) const { return owner == other.owner && isMethod(other.method); }
  /// Does nothing once the object is gone, and contains faults.
  void operator()(int key, EventParams param) const;

 private:
  Ref<Referable> owner;
  std::any method;
  std::function<bool(const std::any&)> isMethod;
  std::function<void(int, EventParams)> call;
};

/// The handlers of one event, in the order they subscribed.
class ListenerWrap {
 public:
  /// False when it is already there.
  bool Add(const OnEvent& handler);
  void Remove(const OnEvent& handler) { std::erase(handlers, handler); }
  /// Handlers may add and remove handlers meanwhile, themselves included.
  void Fire(int key, EventParams param) const;

 private:
  std::vector<OnEvent> handlers;
};

/// The publisher layer's event bus. An event is a key of any enumeration within a layer.
class GameEventMgr : public Singleton<GameEventMgr> {
 public:
  /// False, with a warning, for a key that is too high or a handler that is already subscribed.
  template <class K>
  bool Subscribe(K key, const OnEvent& handler, TEventLayer::LayerEnum layer) {
    return Add(Key(key), handler, layer);
  }
  template <class K>
  void Unsubscribe(K key, const OnEvent& handler, TEventLayer::LayerEnum layer) {
    Remove(Key(key), handler, layer);
  }
  /// Whether anything has ever subscribed to the event. Handlers get its id as their key.
  template <class K>
  bool Send(K key, TEventLayer::LayerEnum layer, EventParams param = {}) {
    return Fire(Key(key), layer, param);
  }

  void CleanUp(TEventLayer::LayerEnum layer);
  void CleanUpAll() { listeners.clear(); }
  void InitModule() {}

 private:
  friend class SingletonCreator;

  struct Key {
    template <class K>
    explicit Key(K key) : number(ToInt(key)), name(EnumName(key).empty() ? std::to_string(number) : EnumName(key)) {}
    /// Warns when it is not.
    bool IsInRange() const;

    int number;
    std::string name;
  };

  GameEventMgr() = default;
  bool Add(const Key& key, const OnEvent& handler, TEventLayer::LayerEnum layer);
  void Remove(const Key& key, const OnEvent& handler, TEventLayer::LayerEnum layer);
  bool Fire(const Key& key, TEventLayer::LayerEnum layer, EventParams param);

  std::map<int, std::shared_ptr<ListenerWrap>> listeners;
};

}  // namespace vandrel
