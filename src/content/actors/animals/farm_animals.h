/*
 * Offers the looks of five farm animals, ready to build or stand upright.
 */
#pragma once

#include "content/actors/animals/features.h"

namespace vandrel {

QuadrupedLook HorseLook();
QuadrupedLook CowLook();
QuadrupedLook SheepLook();
QuadrupedLook DogLook();
QuadrupedLook RabbitLook();

}  // namespace vandrel
