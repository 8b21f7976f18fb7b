#pragma once

#include <map>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace vandrel {

/// Turns `target` as the left mouse button is dragged.
class ObjectRotator : public Component {
 public:
  Ref<Object> target;
  /// Degrees a pixel, about x and about y.
  Vec2 rotationSpeed;
  bool reverse = false;

  void DirectionChange() { reverse = !reverse; }

 private:
  void OnFrame() override;

  Vec2 angles;
  Vec2 lastMousePosition;
};

/// Gives the images on its object one of three colours.
class ImageColorChanger : public Component {
 public:
  enum class ColorType { Red = 0, Green = 1, Blue = 2 };

  ColorType colorType = ColorType::Red;
  std::map<ColorType, std::string> ColorDictionary{
      {ColorType::Red, "#DF524C"}, {ColorType::Green, "#92C751"}, {ColorType::Blue, "#5599EA"}};

  void OnChangedColor();
};

/// Marks whether what is below its object is meant to be edited. Nothing in play reads it.
class LockObjects : public Component {
 public:
  bool 編集可能 = true;
};

class Memo : public Component {
 public:
  std::string test;
};

}  // namespace vandrel
