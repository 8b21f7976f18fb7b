#pragma once

#include <map>
#include <memory>

#include "engine/core/layer.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

class Camera;
class Texture;

/// A planar mirror for the water on its object: before the water is drawn for a camera, a hidden camera draws the
/// world reflected in the water's plane into a texture, which the water's material reads as "_ReflectionTex" through
/// "_ProjMatrix". It follows the low-load setting.
class WaterReflection : public SingletonBehaviour<WaterReflection> {
 public:
  /// Draw the reflection without point lights.
  bool m_DisablePixelLights = true;
  int m_TextureSize = 256;
  /// Along the water's normal, so that what touches the water is not reflected through it.
  float m_ClipPlaneOffset = 0.07f;
  /// What the reflection shows now.
  LayerMask reflectLayers;
  /// What it shows while it is on, and while it is off.
  LayerMask m_ReflectLayers = LayerMask::All();
  LayerMask m_ReflectLayers_None = LayerMask::All();

  bool IsEnabled() const { return isEnabled; }
  void SetIsEnabled(bool value);

  /// The frame in which it last drew a reflection; -1 before the first.
  int64_t LastDrawnFrame() const { return lastDrawnFrame; }
  /// The reflection's picture, once one has been drawn.
  const std::shared_ptr<Texture>& ReflectionTexture() const { return m_ReflectionTexture; }
  /// The mirror matrix of the plane (a, b, c, d): points p with a x + b y + c z + d = 0 stay put.
  static Mat4 ReflectionMatrix(Vec4 plane);
  /// `projection` changed so that its near plane is `clipPlane`, given in camera space.
  static Mat4 ObliqueProjection(const Mat4& projection, Vec4 clipPlane);

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnWillRender(Camera& camera) override;
  Routine FollowSettings();
  Camera& CreateMirrorObjects(Camera& camera);
  static void CopyModes(const Camera& from, Camera& to);
  Vec4 CameraSpacePlane(const Mat4& worldToCamera, Vec3 position, Vec3 normal, float sideSign) const;

  std::map<const Camera*, Ref<Camera>> m_ReflectionCameras;
  std::shared_ptr<Texture> m_ReflectionTexture;
  int m_OldReflectionTextureSize = 0;
  bool isEnabled = true;
  int64_t lastDrawnFrame = -1;
  /// A reflection is being drawn.
  struct InsideRendering {
    bool s_InsideRendering = false;
  };
};

}  // namespace vandrel
