#pragma once

#include "engine/ui/image.h"

namespace vandrel {

/// A whole number out of a maximum, shown by how much of an image is filled.
class ValueBar : public Component {
 public:
  int maxValue = 100;
  /// Optional, as is the next.
  Ref<Image> fill;
  /// Lies behind `fill` and catches up with a loss a moment later, in real time.
  Ref<Image> trail;

  int Value() const { return value; }
  /// Clamps to 0..`maxValue`.
  void SetValue(int wanted) { value = std::clamp(wanted, 0, std::max(maxValue, 0)); }
  float Fraction() const { return InverseLerp(0, maxValue, value); }

 private:
  void OnEnable() override;
  void OnLateFrame() override;

  int value = 100;
};

/// Shows the `ValueBar` on its object as icons that empty one after another. A layout on the object places them.
class IconRow : public Component {
 public:
  int repeatCount = 3;
  /// Dresses one icon's object, and answers the image whose fill shows that icon's share.
  std::function<Image&(Object&)> buildIcon;

 private:
  void OnLateFrame() override;

  struct Icon {
    Ref<Object> root;
    Ref<Image> fill;
  };
  std::vector<Icon> icons;
};

}  // namespace vandrel
