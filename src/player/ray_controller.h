#pragma once

#include "engine/ui/sprite.h"
#include "framework/update_from_ex.h"

namespace vandrel {

class Image;
class RaycastDraw;

/// Looks along a fan of rays for something to throw the head at or to shoot, and keeps the aim mark on it.
class RayController : public UpdateFromEx {
 public:
  struct Marks {
    SpritePtr Mark_Normal;
    SpritePtr Mark_CanStuck;
    SpritePtr Mark_CanGrab;

    static void MarkChange(Image& image, const SpritePtr& sprite);
  };

  /// How fast the mark follows, per second.
  float TargetBackSpeed = 10;
  Marks marks;
  LayerMask ignoreLayer;
  std::vector<std::string> IgnoreTagList;
  /// The far end of the aim line, for shots that have no target.
  Ref<Object> toTra;
  /// The rays below it are asked in order, and the first that finds something wins.
  Ref<Object> raycastDrawsParent;

  /// Zero while there is no target.
  Vec3 stickPosi;
  Vec3 stickNormal;
  Ref<Object> stickObj;

  bool IsStickable() const { return stickPosi != kZero && stickObj; }
  Vec3 StickPosition() const { return stickPosi; }
  Vec3 StickNormal() const { return stickNormal; }
  Ref<Object> StickObj() const { return stickObj; }
  bool CanGrab(const Object& target) const { return false; }
  void RayCheck();

  void UpdateMe() override;

 private:
  void OnWake() override;
  bool FindTarget();

  Ref<Image> TargetMark;
  Refs<RaycastDraw> RaycastDrawsList;
};

}  // namespace vandrel
