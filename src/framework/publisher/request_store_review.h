#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Asks the store for its review sheet, once per saved game even if that fails.
class RequestStoreReview : public Component {
 public:
  void RequestReview();

 private:
  Routine Review();
};

}  // namespace vandrel
