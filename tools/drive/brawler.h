#pragma once

#include "drive/driver.h"

namespace vandrel {

/// Plays with the gamepad alone: runs at the nearest police, or else the nearest thing that breaks, and kicks it.
class Brawler {
 public:
  explicit Brawler(Driver& driver) : driver(driver) {}

  /// Plays for at most that much real time, and answers whether `done` came true.
  bool PlayUntil(const std::function<bool()>& done, double seconds);

 private:
  /// One look at the world, and a moment of acting on it.
  void TakeTurn();
  Ref<Collider> ChooseTarget(Vec3 from) const;

  Driver& driver;
  Vec3 lastPosition;
  int turnsStuck = 0;
  float lastThrill = 0;
  /// When it last wrecked something, or gave up.
  float hopefulSince = 0;
  /// What it could not get at.
  Refs<Object> givenUp;
};

}  // namespace vandrel
