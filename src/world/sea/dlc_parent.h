#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

class DLCShip;

/// A box in the sea area that stands open, its item in sight.
class DLCSecretBox : public Component {
 public:
  Ref<Object> box;
  Ref<Object> item;

  void Open();
  void Close();
};

/// The sea area: its ship, its secret boxes and its two battles, the dolphins' while the minigun is held and the
/// tornado's while the chainsaw is, each with the area's music.
class DLCParent : public SingletonBehaviour<DLCParent> {
 public:
  Ref<DLCShip> Ship;
  Refs<DLCSecretBox> SecretBoxes;
  Ref<Object> dolphinParent;
  Ref<Object> tornadeParent;
  bool dolphinActive = false;
  bool tornadeActive = false;

  /// The minigun's equip hooks start and end the dolphins' battle.
  void DolphinAcitve(bool active);
  /// The chainsaw's start and end the tornado's; with `isDead` the tornado is left as it is.
  void TornadeActive(bool active, bool isDead);
  /// A battle was won. Nothing when the scene has no sea area.
  static void DieDolphin();
  static void DieTornade();
  /// The music after a battle ends.
  void DLCBattleEndCheck();

 private:
  void OnStart() override;
};

}  // namespace vandrel
