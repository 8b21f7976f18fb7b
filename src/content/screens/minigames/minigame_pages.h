#pragma once

// The screens that the two mini-games share.

#include <span>

#include "content/screens/kit/menu_kit.h"
#include "content/screens/kit/prompts.h"

namespace vandrel {

struct PageText {
  const char* icon;
  const char* title;
  const char* body;
};

struct DescriptionPages {
  /// The panel: show and hide this.
  Object& panel;
  /// One object for each page, of which the manager shows one.
  Refs<Object> pages;
};

/// The illustrated pages that explain a game, one at a time, with a prompt to go on and a button that skips them all.
DescriptionPages AddDescriptionPages(Object& screen, std::span<const PageText> texts, std::function<void()> skip);

struct ModeText {
  const char* name;
  const char* icon;
  const char* title;
  const char* note;
};

/// A menu of two or more modes, each a large button with an icon and a line under its name, and a last entry back to
/// the city, which the menu control also chooses.
SelectableButtonParent& AddModeChoice(Object& screen, const Words& title, std::span<const ModeText> modes,
                                      const std::function<void(int)>& choose);

}  // namespace vandrel
