#pragma once

#include <map>

#include "framework/update_from_ex.h"
#include "player/vstate.h"

namespace vandrel {

class ChainIK;

/// A loaf that rides on the hidden body, its legs reaching for that body's feet.
class VBread : public UpdateFromExSerialized {
 public:
  /// One leg, and what it reaches for in each state.
  struct BreadInfo {
    Ref<Object> Target_Normal, Target_Human, Target_Ride;
    Ref<ChainIK> CCDIK;
  };

  std::vector<BreadInfo> BreadInfos;
  std::map<VSTATE, Ref<Object>> parents;

  static bool DeerIsBread();
  static bool CanBecomeDeerSkin();
  /// Becomes bread, with its cut-scene; false if it already is.
  bool BreadChangeStart();
  void BreadChange(bool active);
  /// Moves onto the body of the player's state.
  void SetCurrentState();

 private:
  void OnWake() override { EnableLegs(false); }
  void EnableLegs(bool on);
};

}  // namespace vandrel
