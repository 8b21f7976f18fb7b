/*
 * Picks the enabled atmosphere with the highest serial, or a shared default when none is enabled.
 */
#include "engine/render/atmosphere.h"

namespace vandrel {

const Air& Atmosphere::Current() {
  static const Air kClearDay;
  const auto newest = std::ranges::max_element(AllEnabled(), {}, [](Atmosphere* one) { return one->object.Serial(); });
  return newest == AllEnabled().end() ? kClearDay : **newest;
}

}  // namespace vandrel
