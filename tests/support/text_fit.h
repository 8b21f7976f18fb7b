#pragma once

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/text/typesetter.h"
#include "engine/ui/widget_tree.h"

namespace vandrel {

/// Fails for each text on the screen that overflows its rectangle or has shrunk below reading size.
inline void ExpectTextsFit() {
  constexpr float kSmallestReadable = 14;
  for (const Ref<Canvas>& canvas : ShownCanvases(true)) {
    WalkCanvas(*canvas, [](Object& object, const WidgetView&) {
      const Ref<Text> text = object.Get<Text>();
      if (!text || text->text.empty()) return;
      const TextBlock& block = text->Block();
      EXPECT_TRUE(block.fits && block.fontSize >= Min(kSmallestReadable, text->fontSize))
          << object.Path() << ": " << text->text << " at size " << block.fontSize;
    });
  }
}

}  // namespace vandrel
