#pragma once

#include "engine/storage/codec.h"

namespace vandrel {

/// One row for each value of an enumeration that counts up from 0. `Key` is the field in which a row holds its value.
/// In JSON it is an object keyed by the values' names; a row that is left out has the record's defaults.
template <class Enum, class Row, Enum Row::*Key>
class EnumTable {
 public:
  EnumTable() {
    for (Enum value : EnumValues<Enum>()) rows.emplace_back().*Key = value;
  }

  /// Throws for a value outside the enumeration.
  const Row& operator[](Enum value) const { return rows.at(ToInt(value)); }
  Row& operator[](Enum value) { return rows.at(ToInt(value)); }
  int size() const { return static_cast<int>(rows.size()); }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

 private:
  std::vector<Row> rows;
};

template <class Enum, class Row, Enum Row::*Key>
struct Codec<EnumTable<Enum, Row, Key>> {
  static void Read(const DataReader& reader, EnumTable<Enum, Row, Key>& table) {
    for (const auto& [name, row] : reader.data.Entries()) {
      Enum value{};
      reader.At(name, name).Read(value);
      reader.At(row, name).Read(table[value]);
    }
  }
};

}  // namespace vandrel
