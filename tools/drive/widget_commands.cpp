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

/// Scrolls it into view, unless it cannot be tapped even then.
bool RevealToTap(UiRect& rect) {
  const Ref<ScrollView> list = rect.object.GetInParent<ScrollView>();
  const float scrolled = list ? list->Position() : 0;
  if (list) list->Reveal(rect);
  if (CanBeTapped(rect)) return true;
  if (list) list->SetPosition(scrolled);
  return false;
}

const Command kClick("click", [](Arguments& arguments) -> Command::Action {
  return [name = arguments.Word()](Driver& driver) -> Data {
    for (const Ref<Object>& object : FindAllNamed(name)) {
      const Ref<UiRect> rect = object->Get<UiRect>();
      if (!rect || !RevealToTap(*rect)) continue;
      const Vec2 centre = rect->ScreenRect().Center();
      driver.host.Post(TouchEvent{kClickFinger, centre, true});
      driver.Wait(kTapSeconds);
      driver.host.Post(TouchEvent{kClickFinger, centre, false});
      driver.RunFrame();
      return {};
    }
    throw std::invalid_argument(fmt::format("no visible widget is named \"{}\"", name));
  };
});

}  // namespace
}  // namespace vandrel
