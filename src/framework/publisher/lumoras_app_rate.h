#pragma once

#include "framework/singleton.h"

namespace vandrel {

/// The rate-us service. It shows no dialog: on a phone it only logs that it would.
class LumorasAppRate : public SingletonComponent<LumorasAppRate> {
 public:
  static void Init();
  static void ShowRateApp();
};

}  // namespace vandrel
