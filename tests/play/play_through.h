#pragma once

#include "drive/driver.h"
#include "support/engine_test.h"

namespace vandrel {

/// The real game under the driver. It quits at the end of the test, which fails if there was any fault.
///
///     PlayThrough game({.scene = "City Future"});
///     game.Do("key W down");
class PlayThrough : public LogRecorder, public Driver {
 public:
  explicit PlayThrough(DriverOptions options = {}) : Driver(std::move(options)) {}
  ~PlayThrough() {
    Quit();
    EXPECT_EQ(Faults(), 0) << "faults";
  }
};

}  // namespace vandrel
