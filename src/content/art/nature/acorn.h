#pragma once

#include "content/art/model.h"

namespace vandrel {

/// The one that started it all: 3 m tall, with its point a little below the origin.
void Acorn(Model& acorn);

}  // namespace vandrel
