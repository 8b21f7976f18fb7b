#pragma once

#include "content/screens/kit/kit.h"
#include "packages/bars/value_bar.h"

namespace vandrel {

/// A framed bar out of 100, with a pale trail behind each loss.
ValueBar& AddBar(Object& parent, std::string name, Color color, const Place& place);
/// A bar out of 100 shown as a row of hearts; the `IconRow` on its object says how many.
ValueBar& AddHearts(Object& parent, std::string name, int hearts, const Place& place);

/// A small `ValueBar` with a `ScreenFollower`, to instantiate below a screen canvas.
inline constexpr char kFloatingBarPath[] = "Prefabs/UI/Floating Bar";

}  // namespace vandrel
