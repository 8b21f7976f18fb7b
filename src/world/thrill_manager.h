#pragma once

#include "framework/singleton_behaviour.h"
#include "world/disaster_level.h"

namespace vandrel {

/// The thrill meter and the disaster level.
// TODO: the meter.
class ThrillManager : public SingletonBehaviour<ThrillManager> {
 public:
  DisasterLevel CurrentDisasterLV = DisasterLevel::E;
};

}  // namespace vandrel
