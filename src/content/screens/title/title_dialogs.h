#pragma once

#include "framework/title/title_manager.h"

namespace vandrel {

/// The panels that open over the title: delete data, hints and age guidance. They start hidden.
void AddTitleDialogs(Object& screen, TitleManager& title);
void CloseTitleDialogs(TitleManager& title);

}  // namespace vandrel
