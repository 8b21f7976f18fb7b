#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace vandrel {

/// A list of handlers, called in the order they were added. A fault in one does not stop the rest. A handler added
/// during a call waits for the next one; a handler removed during a call is skipped.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds a handler that goes when `owner` does, so it may safely capture `owner` by reference.
  void Add(const Referable& owner, Handler handler) { Append({owner, true, std::move(handler)}); }
  template <class T, class Base, class Result, class... Params>
  void Add(T& owner, Result (Base::*method)(Params...)) {
    Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }
  /// Adds a handler that lasts as long as the event.
  void Add(Handler handler) { Append({nullptr, false, std::move(handler)}); }

  /// Removes every handler of `owner`.
  void Remove(const Referable& owner) {
    RemoveIf([&](const Entry& entry) { return entry.owner.Get() == &owner; });
  }
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }
  bool IsEmpty() const {
    for (const auto& entry : entries) {
      if (entry->IsLive()) return false;
    }
    return true;
  }

  void operator()(Args... args) const {
    for (const auto& entry : std::vector(entries)) {
      if (entry->IsLive()) Guarded(entry->owner.Get(), [&] { entry->handler(args...); });
    }
  }

 private:
  struct Entry {
    Ref<const Referable> owner;
    bool owned;
    Handler handler;
    bool removed = false;

    bool IsLive() const { return !removed && (!owned || owner); }
  };

  void Append(Entry entry) {
    RemoveIf([](const Entry& old) { return !old.IsLive(); });
    if (entry.handler) entries.push_back(std::make_shared<Entry>(std::move(entry)));
  }

  void RemoveIf(auto matches) {
    std::erase_if(entries, [&](const auto& entry) { return entry->removed = matches(*entry); });
  }

  std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace vandrel
