/*
 * Each request for a resolution ends in the three-argument Resize, which fits the size to the
 * display's shape. Requests by index are first turned into a size from the constants, with the
 * display's own size standing in for an index that does not exist.
 */
#include "framework/ui/settings/screen_manager.h"

#include "engine/host/screen.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/settings/settings_manager.h"

namespace vandrel {
namespace {

constexpr double kNarrowestAspect = 1.6;
/// Added to the display's height, it keeps the rounded width from going one pixel over.
constexpr double kRoundingGuard = 1.0 / 120;

bool IsDesktop() { return Host::Current().Info().platform == Platform::Desktop; }

PixelSize ResolutionAt(int index) {
  if (!ScreenManager::Exists(index)) return Screen::DisplaySize();
  const auto& [width, height] = DataAssetManager::Constant().Resolutions[index];
  return {width, height};
}

}  // namespace

void ScreenManager::Resize(bool fullScreen, int width, int height) {
  const PixelSize display = Screen::DisplaySize();
  if (!fullScreen) {
    width = std::min(width, display.width);
    height = std::min(height, display.height);
  }
  // A size narrower than 1.6 to 1 loses height first. On a 1920 by 1080 display, 1024 by 768
  // becomes 640 high here, and the next line makes it 1138 wide.
  if (width < kNarrowestAspect * height) height = static_cast<int>(width / kNarrowestAspect);
  width = static_cast<int>(std::lrint(display.width / (display.height + kRoundingGuard) * height));
  // Off the desktop the screen is full whatever the caller asked.
  Screen::SetResolution(width, height, fullScreen || !IsDesktop());
}

void ScreenManager::Resize() { FullScreen(Screen::IsFullScreen()); }
void ScreenManager::FullScreen(bool active) { Resize(active, Screen::Width(), Screen::Height()); }
void ScreenManager::ScreenInit() { Resize(true, Screen::DisplaySize().width, Screen::DisplaySize().height); }

bool ScreenManager::Exists(int index) {
  return index >= 0 && index < std::ssize(DataAssetManager::Constant().Resolutions);
}

std::string ScreenManager::ResolutionText(int index) {
  const PixelSize size = ResolutionAt(index);
  return fmt::format("{} X {}", size.width, size.height);
}

void ScreenManager::SetResolution(bool fullScreen, int index) {
  const PixelSize size = ResolutionAt(index);
  Resize(fullScreen || !Exists(index), size.width, size.height);
}

int ScreenManager::SetNextResolution(bool fullScreen, int currentIndex) {
  // Past the last entry it starts again at 0, and so does a current index of -1.
  const int index = Exists(currentIndex + 1) ? currentIndex + 1 : 0;
  SetResolution(fullScreen, index);
  return index;
}

void ScreenManager::OnWake() { IsDesktop() ? FullScreen(SettingsManager::Current().FullScreen) : Resize(); }

}  // namespace vandrel
