#pragma once

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/storage/bytes.h"
#include "engine/storage/codec.h"

namespace vandrel {

template <class T>
struct UValue {
  std::string Key;
  T Value{};

  void Fields(auto& field) {
    field("Key", Key);
    field("Value", Value);
  }
};

using UString = UValue<std::string>;
using UFloat = UValue<float>;
using UInteger = UValue<int>;
using UBoolean = UValue<bool>;

struct UVector2 {
  std::string Key;
  float ValueX = 0, ValueY = 0;

  void Fields(auto& field) {
    field("Key", Key);
    field("ValueX", ValueX);
    field("ValueY", ValueY);
  }
};

struct UVector3 {
  std::string Key;
  float ValueX = 0, ValueY = 0, ValueZ = 0;

  void Fields(auto& field) {
    field("Key", Key);
    field("ValueX", ValueX);
    field("ValueY", ValueY);
    field("ValueZ", ValueZ);
  }
};

/// Entries by a name whose case does not matter, in the order and the spelling in which they were first set. Finding
/// one takes the same time however many there are.
template <class Entry>
class XPrefsPool {
 public:
  const Entry* Find(std::string_view name) const {
    const auto found = index.find(LowerCaseAscii(name));
    return found == index.end() ? nullptr : &entries[found->second].second;
  }

  /// An entry with no `Key` of its own takes that of the one it replaces, or else `name`.
  void Set(std::string_view name, Entry entry) {
    const auto [found, isNew] = index.try_emplace(LowerCaseAscii(name), entries.size());
    if (isNew) entries.emplace_back(name, Entry{.Key = std::string(name)});
    auto& [_, stored] = entries[found->second];
    if (entry.Key.empty()) entry.Key = stored.Key;
    stored = std::move(entry);
  }

  void Remove(std::string_view name) {
    const auto found = index.find(LowerCaseAscii(name));
    if (found == index.end()) return;
    entries.erase(entries.begin() + found->second);
    index.clear();
    for (size_t i = 0; i < entries.size(); ++i) index.emplace(LowerCaseAscii(entries[i].first), i);
  }

 private:
  friend struct Codec<XPrefsPool>;

  std::vector<std::pair<std::string, Entry>> entries;
  /// Of each name in small letters, the place in `entries`.
  std::unordered_map<std::string, size_t> index;
};

template <class Entry>
struct Codec<XPrefsPool<Entry>> {
  static void Read(const DataReader& reader, XPrefsPool<Entry>& pool) {
    for (const auto& [name, inner] : reader.data.Entries()) {
      Entry entry;
      try {
        reader.At(inner, name).Read(entry);
      } catch (const DataError& error) {
        LogWarning("[XPrefs]Left out the stored entry {}", error.what());
        continue;
      }
      pool.Set(name, std::move(entry));
    }
  }
  static Data Write(const XPrefsPool<Entry>& pool) {
    Data::Map map;
    for (const auto& [name, entry] : pool.entries) map.emplace_back(name, ToData(entry));
    return map;
  }
};

/// What the key-value file holds. One key may be in several pools.
struct XPrefsPools {
  XPrefsPool<UString> strPool;
  XPrefsPool<UFloat> floatPool;
  XPrefsPool<UInteger> intPool;
  XPrefsPool<UBoolean> boolPool;
  XPrefsPool<UVector2> vector2Pool;
  XPrefsPool<UVector3> vector3Pool;

  bool HasKey(std::string_view key) const {
    return boolPool.Find(key) || strPool.Find(key) || intPool.Find(key) || floatPool.Find(key) ||
           vector2Pool.Find(key) || vector3Pool.Find(key);
  }

  void DeleteKey(std::string_view key) {
    auto remove = [key](std::string_view, auto& pool) { pool.Remove(key); };
    Fields(remove);
  }

  void Fields(auto& field) {
    field("strPool", strPool);
    field("floatPool", floatPool);
    field("intPool", intPool);
    field("boolPool", boolPool);
    field("vector2Pool", vector2Pool);
    field("vector3Pool", vector3Pool);
  }
};

/// A pool of the wrong type is left out as a whole, as an entry of the wrong type is, and the other pools are kept.
template <>
struct Codec<XPrefsPools> {
  static void Read(const DataReader& reader, XPrefsPools& pools) {
    reader.data.Entries();  // A payload that is no object holds no store at all.
    auto pool = [&](std::string_view name, auto& read) {
      const Data* inner = reader.data.Find(name);
      if (!inner) return;
      try {
        reader.At(*inner, name).Read(read);
      } catch (const DataError& error) {
        LogWarning("[XPrefs]Left out the stored pool {}", error.what());
      }
    };
    pools.Fields(pool);
  }
  static Data Write(XPrefsPools pools) {
    Data::Map map;
    auto pool = [&](std::string_view name, const auto& written) { map.emplace_back(name, ToData(written)); };
    pools.Fields(pool);
    return map;
  }
};

}  // namespace vandrel
