#pragma once

#include <map>

#include "framework/singleton_behaviour.h"
#include "world/zone_type.h"

namespace vandrel {

class Text;
class UIAnimation;

/// The saved keys, and the four showing zones that three of them open for good.
class KeyManager : public SingletonSerializedBehaviour<KeyManager> {
 public:
  struct LockedUnlockedObjects {
    Ref<Object> LockedObject;
    Ref<Object> UnlockedObject;
  };

  /// Asks whether to open the zone.
  Ref<UIAnimation> ShowingCheckPanel;
  /// The panel's variants for three keys or more, which can open, and for fewer.
  Ref<Object> More3, Less3;
  Ref<Text> keyCount;
  std::map<ZoneType, LockedUnlockedObjects> ShowingDictionary;
  ZoneType currentZone = ZoneType::Other;

  /// Adds keys, or spends them when `count` is negative.
  static void GetKey(int count);
  static int KeyCount();
  static void KeyCountUpdate();
  /// Pauses and asks.
  void PanelOpen(ZoneType zone);
  void PanelClose();
  /// Opens the zone whose panel is open, for three keys. The panel offers it only with three or more.
  void Unlock();
  void Unlock(ZoneType zone);
  void Save(ZoneType zone);
  static bool IsUnlocked(ZoneType zone);

 private:
  void OnStart() override;
};

}  // namespace vandrel
