#include "engine/storage/data.h"

#include <charconv>
#include <climits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vandrel {
namespace {

using Json = nlohmann::ordered_json;

// Conversion recurses, and stored files are outside input.
constexpr int kDeepest = 64;

template <class T, class Variant>
auto& Expect(Variant& value, const char* what) {
  if (!std::holds_alternative<T>(value)) throw DataError(fmt::format("expected {}", what));
  return std::get<T>(value);
}

Data FromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Data::List list;
    for (const Json& item : json) list.push_back(FromJson(item));
    return list;
  }
  if (json.is_object()) {
    Data::Map map;
    for (const auto& [key, item] : json.items()) map.emplace_back(key, FromJson(item));
    return map;
  }
  return nullptr;
}

Json IntoJson(const Data& data) {
  if (data.IsBool()) return data.Bool();
  if (data.IsText()) return data.Text();
  if (data.IsNumber()) {
    const double number = data.Number();
    const bool whole = std::abs(number) < 1e15 && number == std::trunc(number);
    return whole ? Json(static_cast<int64_t>(number)) : Json(number);
  }
  Json json = data.IsList() ? Json::array() : data.IsMap() ? Json::object() : Json();
  if (data.IsList()) {
    for (const Data& item : data.Items()) json.push_back(IntoJson(item));
  } else if (data.IsMap()) {
    for (const auto& [key, item] : data.Entries()) json[key] = IntoJson(item);
  }
  return json;
}

}  // namespace

Data::Data(float number) {
  const std::string shortest = fmt::to_string(number);
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), value.emplace<double>());
}

Data Data::Parse(std::string_view json) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepest) throw DataError("nested too deeply");
    return true;
  };
  try {
    return FromJson(Json::parse(json, limitDepth));
  } catch (const Json::exception& error) {
    const std::string_view text = error.what();
    throw DataError(std::string(text.substr(text.find("] ") + 2)));
  }
}

std::string Data::ToJson(bool indented) const {
  return IntoJson(*this).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

bool Data::Bool() const { return Expect<bool>(value, "true or false"); }
double Data::Number() const { return Expect<double>(value, "a number"); }
const std::string& Data::Text() const { return Expect<std::string>(value, "a text"); }
const Data::List& Data::Items() const { return Expect<List>(value, "a list"); }
const Data::Map& Data::Entries() const { return Expect<Map>(value, "an object"); }

int Data::Int() const {
  const double number = Number();
  if (number != std::trunc(number) || number < INT_MIN || number > INT_MAX) throw DataError("expected a whole number");
  return static_cast<int>(number);
}

const Data* Data::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  const auto found = std::ranges::find(Entries(), key, &Map::value_type::first);
  return found == Entries().end() ? nullptr : &found->second;
}

const Data& Data::operator[](std::string_view key) const {
  const Data* found = Find(key);
  if (!found) throw DataError(fmt::format("there is no \"{}\"", key));
  return *found;
}

const Data& Data::operator[](size_t index) const {
  if (index >= Items().size()) throw DataError(fmt::format("there is no item {}", index));
  return Items()[index];
}

void Data::Set(std::string_view key, Data item) {
  if (IsNull()) value = Map();
  Map& map = Expect<Map>(value, "an object");
  const auto found = std::ranges::find(map, key, &Map::value_type::first);
  (found == map.end() ? map.emplace_back(key, nullptr) : *found).second = std::move(item);
}

void Data::Erase(std::string_view key) {
  std::erase_if(Expect<Map>(value, "an object"), [&](const auto& entry) { return entry.first == key; });
}

bool Data::operator==(const Data& other) const { return value == other.value; }

}  // namespace vandrel
