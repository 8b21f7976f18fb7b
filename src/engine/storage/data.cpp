/*
 * Parses JSON text into `Data` values, gives checked access to them and writes them out again. The
 * parser calls `Builder` for each token, and `Builder` keeps the containers that are still open on
 * a stack until the outermost value is done. When a number is too large for a double,
 * `Data::Parse` mends the text and parses it a second time. Writing goes the other way, through a
 * tree of the JSON library. Getters throw `DataError` when the value is of another kind.
 */
#include "engine/storage/data.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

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

/// Builds the value as the parser reads it. Keys are not looked up on the way, so a large object costs no more per
/// member than a small one; a key given twice keeps its first place and its last value.
class Builder : public nlohmann::json_sax<Json> {
 public:
  Data Result() { return std::move(root); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add(static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return Add(nullptr); }
  // Held until the value arrives, which `Add` or `Open` then files under it.
  bool key(string_t& name) override { return pendingKey = std::move(name), true; }
  bool start_object(size_t) override { return Open(true); }
  bool start_array(size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // Set before the throw, which ends the parse; `ParseWhole` reads the flag from the builder
    // afterwards.
    overflow = error.id == kNumberOverflow;
    const std::string_view text = error.what();
    throw DataError(std::string(text.substr(text.find("] ") + 2)));
  }

  static constexpr int kNumberOverflow = 406;
  bool overflow = false;

 private:
  struct Container {
    bool isMap;
    std::string key;  // Where it goes in the map that holds it.
    Data::List list;
    Data::Map map;
  };

  bool Open(bool isMap) {
    // The outermost container counts as one, so the 65th level is refused.
    if (open.size() >= kDeepest) throw DataError("nested too deeply");
    // The container keeps its own key, because the keys inside it will reuse `pendingKey`.
    open.push_back({isMap, std::move(pendingKey), {}, {}});
    return true;
  }

  bool Close() {
    // It leaves the stack first, so that `Add` files it in its parent, under the key put back
    // here.
    Container done = std::move(open.back());
    open.pop_back();
    pendingKey = std::move(done.key);
    if (!done.isMap) return Add(std::move(done.list));
    WithoutRepeatedKeys(done.map);
    return Add(std::move(done.map));
  }

  bool Add(Data value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().isMap) {
      open.back().map.emplace_back(std::move(pendingKey), std::move(value));
    } else {
      open.back().list.push_back(std::move(value));
    }
    return true;
  }

  static void WithoutRepeatedKeys(Data::Map& map) {
    std::unordered_map<std::string_view, size_t> first;
    first.reserve(map.size());
    bool repeated = false;
    for (size_t i = 0; i < map.size(); ++i) repeated |= !first.emplace(map[i].first, i).second;
    if (!repeated) return;
    // {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}. Keys are copied and not moved, since `first`
    // holds views of the strings in `map`.
    Data::Map kept;
    first.clear();
    for (auto& [key, value] : map) {
      const auto [place, isNew] = first.emplace(key, kept.size());
      if (isNew) {
        kept.emplace_back(key, std::move(value));
      } else {
        kept[place->second].second = std::move(value);
      }
    }
    map = std::move(kept);
  }

  Data root;
  std::vector<Container> open;
  std::string pendingKey;
};

Data ParseWhole(std::string_view json, bool& overflow) {
  Builder builder;
  try {
    Json::sax_parse(json, &builder);
  } catch (const DataError&) {
    overflow = builder.overflow;
    throw;
  }
  return builder.Result();
}

/// The same text with each number that no double can hold, such as 1e309, written as null, so that only the value
/// that holds it is lost and not the whole file.
std::string WithOverflowsAsNull(std::string_view json) {
  std::string mended;
  mended.reserve(json.size());
  // Digits inside a text are not numbers, so quotes are followed. `escaped` keeps a quote after a
  // backslash from ending the text, and a second backslash clears it.
  bool inText = false, escaped = false;
  for (size_t i = 0; i < json.size();) {
    const char letter = json[i];
    const bool startsNumber = !inText && (letter == '-' || (letter >= '0' && letter <= '9'));
    if (!startsNumber) {
      if (inText && !escaped && letter == '"') {
        inText = false;
      } else if (!inText && letter == '"') {
        inText = true;
      }
      escaped = inText && !escaped && letter == '\\';
      mended += letter;
      ++i;
      continue;
    }
    const size_t end = std::min(json.find_first_not_of("0123456789+-.eE", i), json.size());
    // `strtod` needs a terminated string. It answers infinity for 1e309, so [1e309, 2] becomes
    // [null, 2]; a number too small for a double is not infinite and stays as written.
    const std::string number(json.substr(i, end - i));
    mended += std::isinf(std::strtod(number.c_str(), nullptr)) ? "null" : number;
    i = end;
  }
  return mended;
}

Json IntoJson(const Data& data) {
  if (data.IsBool()) return data.Bool();
  if (data.IsText()) return data.Text();
  if (data.IsNumber()) {
    const double number = data.Number();
    // Whole numbers are written without a fraction, 3.0 as 3; below 1e15 they fit an int64_t
    // exactly. Infinity and NaN fail this test, and the library writes them as null.
    const bool whole = std::abs(number) < 1e15 && number == std::trunc(number);
    return whole ? Json(static_cast<int64_t>(number)) : Json(number);
  }
  Json json = data.IsList() ? Json::array() : data.IsMap() ? Json::object() : Json();
  if (data.IsList()) {
    for (const Data& item : data.Items()) json.push_back(IntoJson(item));
  } else if (data.IsMap()) {
    // Keys are unique already: added as they are, without a look-up each.
    auto& members = json.get_ref<Json::object_t&>();
    for (const auto& [key, item] : data.Entries()) members.emplace_back(key, IntoJson(item));
  }
  return json;
}

}  // namespace

Data::Data(float number) {
  // By way of the shortest text, 0.1f is stored as 0.1; a plain conversion would keep
  // 0.10000000149011612 and write that to files.
  const std::string shortest = fmt::to_string(number);
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), value.emplace<double>());
}

Data Data::Parse(std::string_view json) {
  bool overflow = false;
  try {
    return ParseWhole(json, overflow);
  } catch (const DataError&) {
    if (!overflow) throw;
  }
  // Only an overflow earns a second pass. It replaces all such numbers at once, so an error thrown
  // from here is final.
  return ParseWhole(WithOverflowsAsNull(json), overflow);
}

std::string Data::ToJson(bool indented) const {
  // Text that is not valid UTF-8 gets replacement characters instead of making the dump throw.
  return IntoJson(*this).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

bool Data::Bool() const { return Expect<bool>(value, "true or false"); }
double Data::Number() const { return Expect<double>(value, "a number"); }
const std::string& Data::Text() const { return Expect<std::string>(value, "a text"); }
const Data::List& Data::Items() const { return Expect<List>(value, "a list"); }
const Data::Map& Data::Entries() const { return Expect<Map>(value, "an object"); }

int Data::Int() const {
  const double number = Number();
  // The range is checked before the cast, which would be undefined outside it. Both 2.5 and 3e9
  // are refused.
  if (number != std::trunc(number) || number < INT_MIN || number > INT_MAX) throw DataError("expected a whole number");
  return static_cast<int>(number);
}

const Data* Data::Find(std::string_view key) const {
  // Asking a value that is no object is not an error. The pointer found below leads into this
  // value and holds only until its entries change.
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

// A null turns into an object, so one can be built up from nothing. A key that exists keeps its
// place and gets the new value; a new one goes last.
void Data::Set(std::string_view key, Data item) {
  if (IsNull()) value = Map();
  Map& map = Expect<Map>(value, "an object");
  const auto found = std::ranges::find(map, key, &Map::value_type::first);
  (found == map.end() ? map.emplace_back(key, nullptr) : *found).second = std::move(item);
}

// Unlike `Set`, this refuses a null. A key that is absent changes nothing.
void Data::Erase(std::string_view key) {
  std::erase_if(Expect<Map>(value, "an object"), [&](const auto& entry) { return entry.first == key; });
}

bool Data::operator==(const Data& other) const { return value == other.value; }

}  // namespace vandrel
