#pragma once

#include <array>

#include "framework/update_from_ex.h"

namespace vandrel {

class BehaviourGraph;
class CharacterCustomController;

/// A crowd of avatars who open their mouths and fire lasers from them, in turn or all at once.
class MouseLaserController : public UpdateFromEx {
 public:
  static constexpr int N = 10;

  /// Each has the states "OpenMouse", "LaserStart" and "Idle".
  std::array<Ref<BehaviourGraph>, N> LaserFSMs;
  std::array<Ref<CharacterCustomController>, N> CCCs;
  /// Weight a second, of 100.
  float mouthSpeed = 200;

  // Without an index: the next member, with a sound.
  void MouthOpen();
  void MouthOpen(int index);
  void MouthOpenAll();
  void MouthOpenBlackHole() { MouthOpenFlags[0] = true; }
  void LaserStart();
  void LaserStart(int index);
  void LaserStartAll();
  void MouthClose() {}
  /// Closes that mouth after a second.
  Routine MouthClose(int index);
  void ResetIndex() { currentIndex_Mouth = currentIndex_Laser = 0; }
  void Finish();

  void UpdateMe() override;

 private:
  std::array<bool, N> MouthOpenFlags{};
  std::array<float, N> MouthWeights{};
  int currentIndex_Mouth = 0;
  int currentIndex_Laser = 0;
};

}  // namespace vandrel
