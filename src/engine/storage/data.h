#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vandrel {

/// Text or a value that is not what it should be; says where and why.
class DataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A JSON value. Asking for the wrong type throws `DataError`. Typed reading and writing is in codec.h.
class Data {
 public:
  using List = std::vector<Data>;
  /// Keeps the order in which keys were added.
  using Map = std::vector<std::pair<std::string, Data>>;

  Data() = default;
  Data(std::nullptr_t) {}
  Data(bool value) : value(value) {}
  Data(int value) : value(static_cast<double>(value)) {}
  /// Kept as the shortest decimal that reads back as the same float.
  Data(float value);
  Data(double value) : value(value) {}
  Data(const char* text) : value(std::string(text)) {}
  Data(std::string_view text) : value(std::string(text)) {}
  Data(std::string text) : value(std::move(text)) {}
  Data(List list) : value(std::move(list)) {}
  Data(Map map) : value(std::move(map)) {}

  static Data Parse(std::string_view json);
  /// On one line, or indented.
  std::string ToJson(bool indented = false) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsNumber() const { return std::holds_alternative<double>(value); }
  bool IsText() const { return std::holds_alternative<std::string>(value); }
  bool IsList() const { return std::holds_alternative<List>(value); }
  bool IsMap() const { return std::holds_alternative<Map>(value); }

  bool Bool() const;
  double Number() const;
  /// Also throws for a fraction and for a number that does not fit.
  int Int() const;
  const std::string& Text() const;
  const List& Items() const;
  const Map& Entries() const;

  /// Null when this is not a map or lacks the key.
  const Data* Find(std::string_view key) const;
  /// Throw when the key or index is missing.
  const Data& operator[](std::string_view key) const;
  const Data& operator[](size_t index) const;
  /// Turns a null value into a map.
  void Set(std::string_view key, Data item);
  void Erase(std::string_view key);

  bool operator==(const Data& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, List, Map> value;
};

}  // namespace vandrel
