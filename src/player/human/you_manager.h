#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The player's own avatar.
class YouManager : public SingletonBehaviour<YouManager> {
 public:
  static void DeleteData() {}  // TODO: forget the avatar in memory.
};

}  // namespace vandrel
