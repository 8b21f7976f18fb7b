#pragma once

// Components that feed values to their materials' shaders each frame.

#include <memory>

#include "framework/update_from_ex.h"

namespace vandrel {

class Material;
class Renderer;
class SkinnedMeshRenderer;

/// Tells a cross-section shader where the player is: "_ObjectPosition" on each renderer's material follows one of
/// two targets, the second while the player cannot be hurt.
class PosToShader : public UpdateFromEx {
 public:
  Ref<Object> positionTargetTransform;
  Ref<Object> positionTargetTransform_Damaged;
  Refs<Renderer> RendererList;

  void UpdateMe() override;
};

/// Fades a body out as the camera comes within `tStartDistance` of it.
class TransparentShaderController : public UpdateFromEx {
 public:
  Ref<Object> camTransform;
  float tStartDistance = 1;
  Ref<SkinnedMeshRenderer> smeshRenderer;

  void UpdateMe() override;

 private:
  void OnStart() override;
};

/// Widens the lines of `renderObject`'s material with distance from it; "_LineSize" is not capped.
class DistanceScaling : public Component {
 public:
  Ref<Renderer> renderObject;
  float minDistance = 0, maxDistance = 1, scalingAmount = 0;
  float initialSize = 0, normalizedDistance = 0, scaledAmount = 0, scaledSize = 0, dist = 0;

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Each material's "_Emission" flickers between `emissive` and 0, now and then.
class LightFlicker : public Component {
 public:
  float e = 0;
  float emissive = 1;
  float flickPercent = 0.99f;
  std::vector<std::shared_ptr<Material>> materials;

 private:
  void OnFrame() override;
};

/// Scrolls a renderer's texture in steps, in real time.
class ScrollUV : public Component {
 public:
  Vec2 scrollSpeed;
  int frequency = 3;
  Ref<Renderer> meshRenderer;
  Vec2 offset;

 private:
  void OnFrame() override;
};

/// Scrolls a material's texture along u in steps, in game time.
class scroll_uv : public Component {
 public:
  float scrollSpeed = 0.3f;
  int frequency = 3;
  std::shared_ptr<Material> scrollMat;
  float offset = 0;

 private:
  void OnFrame() override;
};

/// From the first click or touch on, gives its body `material` and flashes it a new colour every `interval`.
class GamingFlash : public Component {
 public:
  std::shared_ptr<Material> material;
  float interval = 0.4f;
  float lastFlash = 0;
  bool started = false;

 private:
  void OnFrame() override;
};

/// To one decimal, with halves to even.
float RoundToTenth(float value);

}  // namespace vandrel
