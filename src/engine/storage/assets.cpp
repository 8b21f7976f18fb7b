/*
 * Finds and loads files from the assets folder beside the running program; the paths it lists can
 * be handed straight back to the loading functions.
 */
#include "engine/storage/assets.h"

#include <filesystem>

#include "engine/storage/disk.h"

namespace vandrel {
namespace {

const std::filesystem::path& AssetFolder() {
  // Worked out once, from the link to the running program, so the current directory does not
  // matter.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  return folder;
}

}  // namespace

std::optional<std::string> FindAsset(const std::string& path) {
  try {
    return Disk().Read(AssetFolder() / path);
  } catch (const DiskError&) {
    return std::nullopt;
  }
}

std::string ReadAsset(const std::string& path) {
  if (auto text = FindAsset(path)) return std::move(*text);
  throw FatalError("The game's file " + (AssetFolder() / path).string() + " cannot be read.");
}

std::vector<std::string> ListAssets(const std::string& folder) {
  std::vector<std::string> paths;
  // Taking the error here makes a missing folder an empty list instead of an exception.
  std::error_code missingFolder;
  for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / folder, missingFolder)) {
    if (entry.is_regular_file()) paths.push_back(folder + "/" + entry.path().filename().string());
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace vandrel
