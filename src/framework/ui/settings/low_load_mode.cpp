/*
 * Keeps the mode as 0 or 1 in XPrefs, and setting it also updates the settings record and the
 * frame rate.
 */
#include "framework/ui/settings/low_load_mode.h"

#include "engine/core/application.h"
#include "framework/save/xprefs.h"
#include "framework/ui/settings/settings_manager.h"

namespace vandrel::LowLoadMode {
namespace {

constexpr int kLowFrameRate = 30;
constexpr int kFullFrameRate = 60;

}  // namespace

bool IsOn() { return XPrefs::GetInt(kKey, 0) == 1; }

void Set(bool on) {
  XPrefs::SetInt(kKey, on);
  // Without a manager there is no record to update.
  if (Settings* settings = SettingsManager::DSettings()) settings->LowLoadMode = on;
  Application::Current().SetTargetFrameRate(on ? kLowFrameRate : kFullFrameRate);
}

}  // namespace vandrel::LowLoadMode
