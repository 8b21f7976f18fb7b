#include "drive/command.h"
#include "engine/core/find.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget_tree.h"
#include "engine/ui/widgets/scroll_view.h"

namespace vandrel {
namespace {

/// Clear of the ids that scripts give their own fingers.
constexpr int kClickFinger = 99;
constexpr double kTapSeconds = 0.1;

/// Whether it is drawn on the screen, and nothing that takes the pointer covers its centre.
bool CanBeTapped(const UiRect& rect) {
  const Ref<Canvas> canvas = RootCanvas(rect.object);
  if (!canvas || canvas->mode != Canvas::Mode::Screen) return false;
  bool shown = false;
  WalkCanvas(*canvas, [&](Object& at, const WidgetView& view) { shown |= &at == &rect.object && view.alpha > 0; });
  const Refs<Object> hits = Pointer::Raycast(rect.ScreenRect().Center());
  return shown && (hits.empty() || hits[0]->IsChildOf(rect.object) || rect.object.IsChildOf(*hits[0]));
}

const Command kClick("click", [](Driver& driver, Arguments& arguments) -> Data {
  const std::string name = arguments.Word();
  for (const Ref<Object>& object : FindAllNamed(name)) {
    const Ref<UiRect> rect = object->Get<UiRect>();
    if (!rect) continue;
    if (const Ref<ScrollView> list = object->GetInParent<ScrollView>()) list->Reveal(*rect);
    if (!CanBeTapped(*rect)) continue;
    const Vec2 centre = rect->ScreenRect().Center();
    driver.host.Post(TouchEvent{kClickFinger, centre, true});
    driver.Wait(kTapSeconds);
    driver.host.Post(TouchEvent{kClickFinger, centre, false});
    driver.RunFrame();
    return {};
  }
  throw std::invalid_argument(fmt::format("no visible widget is named \"{}\"", name));
});

}  // namespace
}  // namespace vandrel
