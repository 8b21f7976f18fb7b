/*
 * Builds a column of read-outs, each a label with a component that writes its text, and a toggle
 * in the heading. DebugManager receives the panel and the toggle and answers the toggle's changes.
 */
#include "content/screens/hud/hud_parts.h"
#include "framework/ui/debug/debug_manager.h"
#include "framework/ui/debug/text_overlays.h"

namespace vandrel {
namespace {

constexpr float kLine = 26;

template <class Overlay>
void AddReadOut(Object& panel, const char* name, int lines = 1) {
  // The style carries the object's name too, so one call sets up a whole line.
  const LabelStyle style{.size = Theme::SmallSize, .color = Palette::Mint, .align = Anchor::Left, .name = name};
  AddLabel(panel, {}, RowPlace(kLine * lines), style).object.Add<Overlay>();
}

}  // namespace

void AddDebugPanel(Object& screen) {
  const Place place = Place::At(Anchor::Right, {-Theme::Margin, 0}, {230, kFit});
  Object& panel = AddPlate(screen, "Debug Panel", Theme::Glass, place).object;
  LayOut(panel, UiAxis::Vertical, {16, 10}, 0);
  Object& heading = AddGroup(panel, "Heading", RowPlace(46));
  AddLabel(heading, "hud.debug", Place::Inset(0, 0, 84, 0), {.color = Theme::Light, .align = Anchor::Left});
  AddReadOut<FPSUI>(panel, "Frame Rate");
  // Two lines reserve 2 * 26 = 52 units.
  AddReadOut<ScreenSizeUIText>(panel, "Screen Size", 2);
  AddReadOut<EnemyCounter>(panel, "Enemy Count");
  AddReadOut<BGMVolumeTimeUI>(panel, "Music Timer");
  AddReadOut<VersionText>(panel, "Version");
  panel.SetActive(false);

  // Lives on the screen and not on the panel, so hiding the panel leaves the manager active.
  DebugManager& debug = screen.Add<DebugManager>();
  debug.debugPanel = panel;
  debug.debugToggle = AddToggle(heading, "Debug Toggle", Place::At(Anchor::Right, {}, {76, 40}));
  debug.debugToggle->changed.Add(debug, &DebugManager::DebugActive);
}

}  // namespace vandrel
