/*
 * Reads the publisher's constants from a packaged file once, when first asked for, and picks the
 * address that the game's page button opens.
 */
#include "framework/publisher/game_consts.h"

#include "engine/core/process_state.h"
#include "engine/host/host.h"
#include "engine/storage/assets.h"

namespace vandrel {
namespace {

struct LoadedConsts : GameConsts {
  LoadedConsts() { ReadAssetInto<GameConsts>("publisher/constants.json", *this); }
};

}  // namespace

const GameConsts& GameConsts::Get() { return ProcessState<LoadedConsts>(); }

std::string GameConsts::GAME_INFO_URL() const {
  if (Host::Current().Info().platform != Platform::Android) return webSite;
  // Without a store address the result is empty, not a bare bundle id.
  return storeAddress.empty() ? "" : storeAddress + BUNDLE_ID;
}

void GoToWebURL::Go() { Host::Current().OpenLink(GameConsts::Get().GAME_INFO_URL()); }

}  // namespace vandrel
