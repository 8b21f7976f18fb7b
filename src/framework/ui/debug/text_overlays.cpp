/*
 * Writes live figures into text objects: frame rate, screen and display size, enemy count,
 * remaining music time and version.
 */
#include "framework/ui/debug/text_overlays.h"

#include "engine/host/screen.h"
#include "engine/ui/text.h"
#include "framework/version.h"
#include "player/v_checkers.h"
#include "world/enemy_manager.h"

namespace vandrel {
namespace {

constexpr float kFpsWindow = 0.5f;

// The format string is checked against its arguments at compile time. The object must have a
// `Text`.
template <class... Args>
void Show(Object& object, fmt::format_string<Args...> format, Args&&... args) {
  object.Get<Text>()->text = fmt::format(format, std::forward<Args>(args)...);
}

}  // namespace

void FPSUI::UpdateMe() {
  ++frameCount;
  const float elapsed = Time::Real() - lastTime;
  if (elapsed < kFpsWindow) return;
  // Divides by the time really elapsed, not the nominal window: 30 frames in 0.5 s show 60.00, in
  // 0.6 s 50.00. Real time keeps slow motion out of the figure.
  Show(object, "FPS:{:.2f}", frameCount / elapsed);
  frameCount = 0;
  lastTime = Time::Real();
}

void ScreenSizeUIText::UpdateMe() {
  const PixelSize display = Screen::DisplaySize();
  Show(object, "{}:{}\n{}:{}", Screen::Width(), Screen::Height(), display.width, display.height);
}

void EnemyCounter::UpdateMe() {
  // Without a manager the last text stays.
  if (const auto enemies = EnemyManager::Instance()) Show(object, "ENEMY:{}", enemies->EnemyCount);
}

void BGMVolumeTimeUI::OnWake() {
  checker = Find<VEnemyChecker>();
  if (!checker) Destroy();
}

void BGMVolumeTimeUI::UpdateMe() {
  if (checker) Show(object, "BGM:{:.1f}", checker->RemainTime());
}

void VersionText::OnWake() { Show(object, "version : {}", kGameVersion); }

}  // namespace vandrel
