#pragma once

// Typed values to and from `Data`. Numbers, texts, enumerations (by name; their numbers are read too), vectors,
// colours, templates (by path), lists, maps and records work as they are. A record lists its fields once, for both
// directions:
//
//     struct EnemyAttack {
//       float Damage = 1;
//       void Fields(auto& field) { field("Damage", Damage); }
//       void Check() const { Require(Damage >= 0, "Damage is negative"); }  // Optional; runs after reading.
//     };
//
// A field that is absent keeps its default. For any other type, specialise `Codec`.

#include <functional>
#include <map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/template.h"
#include "engine/storage/data.h"

namespace vandrel {

template <class T>
struct Codec;

/// For a record's `Check`.
inline void Require(bool condition, const char* complaint) {
  if (!condition) throw DataError(complaint);
}

/// A value being read, and the way to it for error messages.
class DataReader {
 public:
  /// A strict reader refuses keys that a record does not have, which in a table are typing mistakes.
  DataReader(const Data& data, bool strict, std::string path = "")
      : data(data), strict(strict), path(std::move(path)) {}
  /// A salvaging reader keeps what is valid of a record, a list or a map, and tells `complaint` what it left out.
  using Complaint = std::function<void(std::string_view)>;
  DataReader(const Data& data, const Complaint& complaint, std::string path = "")
      : data(data), strict(false), complaint(&complaint), path(std::move(path)) {}

  const Data& data;
  const bool strict;

  template <class T>
  void Read(T& value) const {
    try {
      Codec<T>::Read(*this, value);
    } catch (const Located&) {
      throw;
    } catch (const DataError& error) {
      Fail(error.what());
    }
  }
  /// Reads a part of a record, a list or a map. When salvaging, a part that is not valid leaves `value` as it was.
  template <class T>
  void ReadPart(T& value) const {
    if (!complaint) return Read(value);
    T read = value;
    try {
      Read(read);
      value = std::move(read);
    } catch (const DataError& error) {
      (*complaint)(error.what());
    }
  }
  /// Answers whether a part of a map could be read, and when salvaging tells what it left out.
  template <class T>
  bool TryReadPart(T& value) const {
    if (!complaint) return Read(value), true;
    try {
      Read(value);
      return true;
    } catch (const DataError& error) {
      (*complaint)(error.what());
      return false;
    }
  }
  /// A reader for `inner`, which lies at `key` in this value.
  DataReader At(const Data& inner, std::string_view key) const;
  const std::string& Text() const { return data.Text(); }
  [[noreturn]] void Fail(std::string_view reason) const;
  void RefuseKeysOtherThan(const std::vector<std::string_view>& known) const;

 private:
  struct Located : DataError {
    using DataError::DataError;
  };
  const Complaint* complaint = nullptr;
  std::string path;
};

template <class T>
Data ToData(const T& value) {
  return Codec<T>::Write(value);
}

/// Throws `DataError` with the key and the reason.
template <class T>
T FromData(const Data& data) {
  T value{};
  DataReader(data, false).Read(value);
  return value;
}

/// Reads saved data, which is outside input: a field that is not valid keeps its default, an item of a list becomes a
/// default one, an entry of a map is dropped, and each is told to `complaint`. Throws `DataError` only when the value
/// as a whole is not a `T`.
template <class T>
T SalvageFromData(const Data& data, const DataReader::Complaint& complaint) {
  T value{};
  DataReader(data, complaint).Read(value);
  return value;
}

/// Records.
template <class T>
struct Codec {
  static void Read(const DataReader& reader, T& record) {
    reader.data.Entries();
    std::vector<std::string_view> known;
    auto field = [&](std::string_view name, auto& value) {
      known.push_back(name);
      if (const Data* inner = reader.data.Find(name)) reader.At(*inner, name).ReadPart(value);
    };
    record.Fields(field);
    if (reader.strict) reader.RefuseKeysOtherThan(known);
    if constexpr (requires { record.Check(); }) record.Check();
  }

  static Data Write(T record) {
    Data::Map map;
    auto field = [&](std::string_view name, const auto& value) { map.emplace_back(name, ToData(value)); };
    record.Fields(field);
    return map;
  }
};

#define VANDREL_DECLARE_CODEC(Type)                          \
  template <>                                                \
  struct Codec<Type> {                                       \
    static void Read(const DataReader& reader, Type& value); \
    static Data Write(const Type& value);                    \
  }
VANDREL_DECLARE_CODEC(Data);
VANDREL_DECLARE_CODEC(bool);
VANDREL_DECLARE_CODEC(int);
VANDREL_DECLARE_CODEC(float);
VANDREL_DECLARE_CODEC(std::string);
VANDREL_DECLARE_CODEC(Vec2);
VANDREL_DECLARE_CODEC(Vec3);
VANDREL_DECLARE_CODEC(Color);
/// An empty path is the empty template; any other must be registered.
VANDREL_DECLARE_CODEC(Template);
#undef VANDREL_DECLARE_CODEC

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(const DataReader& reader, E& value) {
    const std::optional<E> found =
        reader.data.IsNumber() ? EnumFromNumber<E>(reader.data.Int()) : EnumFromName<E>(reader.Text());
    if (!found) reader.Fail(reader.data.ToJson() + " is not one of the allowed values");
    value = *found;
  }
  static Data Write(E value) { return EnumName(value).empty() ? Data(ToInt(value)) : Data(EnumName(value)); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const DataReader& reader, std::vector<T>& list) {
    list.clear();
    for (const Data& inner : reader.data.Items()) {
      T item{};
      reader.At(inner, std::to_string(list.size())).ReadPart(item);
      list.push_back(std::move(item));
    }
  }
  static Data Write(const std::vector<T>& list) {
    Data::List items;
    for (const T& item : list) items.push_back(ToData(item));
    return items;
  }
};

/// A map keyed by texts or enumerators is a JSON object; any other is a list of [key, value] pairs.
template <class K, class V, class Less>
struct Codec<std::map<K, V, Less>> {
  static constexpr bool kNamedKeys = std::is_enum_v<K> || std::is_same_v<K, std::string>;

  static void Read(const DataReader& reader, std::map<K, V, Less>& map) {
    map.clear();
    const auto add = [&](const Data& keyData, const Data& valueData, std::string_view label) {
      K key{};
      V value{};
      if (reader.At(keyData, label).TryReadPart(key) && reader.At(valueData, label).TryReadPart(value)) {
        map[key] = std::move(value);
      }
    };
    if constexpr (kNamedKeys) {
      for (const auto& [name, inner] : reader.data.Entries()) add(name, inner, name);
    } else {
      for (const Data& pair : reader.data.Items()) add(pair[0], pair[1], std::to_string(map.size()));
    }
  }
  static Data Write(const std::map<K, V, Less>& map) {
    std::conditional_t<kNamedKeys, Data::Map, Data::List> entries;
    for (const auto& [key, value] : map) {
      if constexpr (kNamedKeys) {
        entries.emplace_back(ToData(key).Text(), ToData(value));
      } else {
        entries.emplace_back(Data::List{ToData(key), ToData(value)});
      }
    }
    return entries;
  }
};

}  // namespace vandrel
