/*
 * Shares a picture through the device's dialog. A coroutine takes the given texture or captures
 * the screen, writes it as a JPEG, waits briefly, then passes the file's path on with the text.
 * The steps spread over several frames, so `ShareTexture` does not wait for the dialog.
 */
#include "framework/publisher/lumoras_native_share.h"

#include <filesystem>

#include "engine/host/host.h"
#include "engine/render/screenshot.h"
#include "engine/storage/disk.h"
#include "framework/publisher/lm_core_utils.h"

namespace vandrel {
namespace {

constexpr float kSecondsBeforeDialog = 0.2f;

}  // namespace

// A null `texture` means the current screen. The arguments are moved into the routine, which needs
// them after this call has returned.
void LumorasNativeShare::ShareTexture(std::string title, std::string desc, std::string url,
                                      std::shared_ptr<const Texture> texture) {
  Run(WriteAndShare(std::move(title), std::move(desc), std::move(url), std::move(texture)));
}

void LumorasNativeShare::Share(const std::string& title, const std::string& desc, const std::string& url,
                               const std::string& imagePath) {
  LMCoreUtils::SocialShare(title, desc, url, imagePath);
}

Routine LumorasNativeShare::WriteAndShare(std::string title, std::string desc, std::string url,
                                          std::shared_ptr<const Texture> texture) {
  Disk& disk = Host::Current().GetDisk();
  const std::string directory = Host::Current().Info().dataDirectory + "/datas";
  if (!std::filesystem::exists(directory)) {
    Log("create temp screenshot directory");
    disk.MakeFolders(directory);
  }
  std::shared_ptr<const std::optional<Texture>> screen;
  if (!texture) screen = CaptureScreen();
  do {
    // Waits one frame end in either case; a capture is waited for until its shared optional has
    // been filled.
    co_await EndOfFrame();
  } while (screen && !screen->has_value());

  const std::string path = directory + "/screencapture.jpg";
  // One fixed path is used, so each share overwrites the picture of the last.
  disk.Replace(path, EncodeJpeg(texture ? *texture : screen->value()));
  co_await EndOfFrame();
  co_await RealSeconds(kSecondsBeforeDialog);
  Share(title, desc, url, path);
}

}  // namespace vandrel
