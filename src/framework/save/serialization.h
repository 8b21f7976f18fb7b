#pragma once

#include <map>
#include <vector>

namespace vandrel {

/// Wraps a list, or a map as two lists, for formats that hold only records and lists.
template <class... Types>
class Serialization;

template <class T>
class Serialization<T> {
 public:
  explicit Serialization(std::vector<T> list = {}) : target(std::move(list)) {}

  const std::vector<T>& ToList() const { return target; }
  void Fields(auto& field) { field("target", target); }

 private:
  std::vector<T> target;
};

template <class Key, class Value>
class Serialization<Key, Value> {
 public:
  explicit Serialization(std::map<Key, Value> map = {}) : target(std::move(map)) {}

  const std::map<Key, Value>& ToDictionary() const { return target; }

  /// When the lists that are read differ in length, the longer one's extra entries are dropped.
  void Fields(auto& field) {
    std::vector<Key> keys;
    std::vector<Value> values;
    for (const auto& [key, value] : target) {
      keys.push_back(key);
      values.push_back(value);
    }
    field("keys", keys);
    field("values", values);
    target.clear();
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) target.emplace(keys[i], values[i]);
  }

 private:
  std::map<Key, Value> target;
};

}  // namespace vandrel
