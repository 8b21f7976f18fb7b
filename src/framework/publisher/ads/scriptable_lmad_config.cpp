/*
 * Loads the ad configuration from two packaged JSON files: one names the platform for each kind of
 * ad, the other fills the table of ids. Only the first is required.
 */
#include "framework/publisher/ads/scriptable_lmad_config.h"

#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "framework/framework_utils.h"

namespace vandrel {
namespace {

constexpr char kConfigPath[] = "publisher/LMAdConfigData.json";
constexpr char kIdTablePath[] = "publisher/AndroidConfig/LMADLocalData.json";

}  // namespace

std::optional<ScriptableLMADConfig> ScriptableLMADConfig::Load() {
  if (!FindAsset(kConfigPath)) return std::nullopt;
  ScriptableLMADConfig config;
  ReadAssetInto(kConfigPath, config);
  // The ids are not among `Fields`, so the read above leaves them empty and this second step is
  // needed.
  config.LoadConfigureJson();
  return config;
}

void ScriptableLMADConfig::LoadConfigureJson() try {
  const std::string json = FindAsset(kIdTablePath).value_or("");
  // When parsing yields no value, the present table is assigned back to itself.
  AdConfigureIDs = FrameworkUtils::JsonDeserialize<decltype(AdConfigureIDs)>(json).value_or(AdConfigureIDs);
} catch (const DataError& error) {
  LogError("assets/{}: {}", kIdTablePath, error.what());
}

std::optional<std::string> ScriptableLMADConfig::GetAdConfigureID(std::string_view key) const {
  // The map's own lookup respects case, so this scans it; of two names that differ only in case,
  // the first in map order wins.
  for (const auto& [name, id] : AdConfigureIDs) {
    if (EqualIgnoringCase(name, key)) return id;
  }
  return std::nullopt;
}

}  // namespace vandrel
