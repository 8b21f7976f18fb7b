/*
 * Keeps a chosen index within the options and, when opened, builds a sheet on the root canvas that
 * holds the list and its rows. A row's click closes the list and then goes through `SetValue`,
 * just as a choice made by code does. The overlay reference alone tells whether the list is open.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget_tree.h"
#include "engine/ui/widgets/button.h"

namespace vandrel {
namespace {

constexpr float kListGap = 6;

}  // namespace

void Dropdown::SetValue(int index) {
  // With no options the upper bound is still 0, not -1, which `std::clamp` could not take. With
  // three options, 5 becomes 2.
  index = std::clamp<int>(index, 0, std::max<int>(options.size(), 1) - 1);
  const bool differs = std::exchange(value, index) != index;
  UpdateLook();
  if (differs) changed(value);
}

void Dropdown::Open() {
  const Ref<Canvas> canvas = RootCanvas(object);
  if (IsOpen() || !canvas || options.empty()) return;

  // A clear sheet over the whole canvas takes any click beside the list.
  Object& sheet = AddRect(canvas->object, object.Name() + " Options").object;
  overlay = sheet;
  Image& catcher = sheet.Add<Image>();
  catcher.color = kClear;
  catcher.catchesPointer = true;
  sheet.Add<Button>().clicked.Add(*this, &Dropdown::Close);

  const Rect own = BoxOf(object).CanvasRect();
  const float height = Min(own.Size().y * options.size() + 2 * kListGap, canvas->Size().y);
  // Too little room below moves the list up to the canvas's bottom edge: four rows of 40 need 172,
  // and 100 - 6 - 172 is negative, so 0.
  const Vec2 corner{own.min.x, Max(own.min.y - kListGap - height, 0)};
  Object& list = AddRect(sheet, "List", Place::At(Anchor::BottomLeft, corner, {own.Size().x, height})).object;
  list.Add<StackLayout>().padding = Vec2(kListGap);
  if (buildList) buildList(list);
  for (int i = 0; i < std::ssize(options); ++i) {
    Object& row = AddRect(list, fmt::format("Option {}", i)).object;
    row.Add<Button>().clicked.Add(*this, [this, i] {
      Close();
      SetValue(i);
    });
    if (buildRow) buildRow(row, options[i], i == value);
  }
}

void Dropdown::Close() {
  if (IsOpen()) overlay->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Open();
}

// The overlay hangs under the canvas, not under this object, so it must be closed explicitly.
void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::UpdateLook() {
  if (caption && value < std::ssize(options)) caption->text = options[value];
}

}  // namespace vandrel
