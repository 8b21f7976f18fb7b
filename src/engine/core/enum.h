#pragma once

// Names and values of any enumeration, read from the compiler's own spelling of them.

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace vandrel {

/// The first of the 64 numbers that are searched for names. Specialise it for an enumeration that starts elsewhere.
template <class E>
inline constexpr int kEnumFirst = 0;

namespace detail {

template <auto Value>
constexpr std::string_view SpellEnumerator() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = ") + 8);
  text = text.substr(0, text.find_first_of(";]"));
  const std::string_view name = text.substr(text.find_last_of(":)") + 1);
  return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class E>
inline constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array{SpellEnumerator<static_cast<E>(kEnumFirst<E> + I)>()...};
}
(std::make_integer_sequence<int, 64>());

}  // namespace detail

/// Empty for a number that has no name.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<size_t>(static_cast<long long>(value) - kEnumFirst<E>);
  return index < detail::kEnumNames<E>.size() ? detail::kEnumNames<E>[index] : std::string_view();
}

/// Every named value, in ascending order.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (int i = 0; i < std::ssize(detail::kEnumNames<E>); ++i) {
    if (!detail::kEnumNames<E>[i].empty()) values.push_back(static_cast<E>(kEnumFirst<E> + i));
  }
  return values;
}

template <class E>
std::optional<E> EnumFromNumber(int number) {
  const auto value = static_cast<E>(number);
  return EnumName(value).empty() ? std::nullopt : std::optional(value);
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (E value : EnumValues<E>()) {
    if (EnumName(value) == name) return value;
  }
  return std::nullopt;
}

/// An enumerator's number, for use as an index.
template <class E>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}

}  // namespace vandrel
