#pragma once

// The files packaged with the game, by their path under assets/.

#include <optional>
#include <string>

#include "engine/core/fault.h"
#include "engine/storage/codec.h"

namespace vandrel {

/// Nothing when the file is missing or unreadable.
std::optional<std::string> FindAsset(const std::string& path);
/// Throws `FatalError` instead.
std::string ReadAsset(const std::string& path);
/// The paths of the files in `folder`, in name order.
std::vector<std::string> ListAssets(const std::string& folder);

/// Reads a JSON table strictly; a bad one throws `FatalError` with its file, key and reason.
template <class T>
void ReadAssetInto(const std::string& path, T& table) {
  try {
    DataReader(Data::Parse(ReadAsset(path)), true).Read(table);
  } catch (const DataError& error) {
    throw FatalError("assets/" + path + ": " + error.what());
  }
}

}  // namespace vandrel
