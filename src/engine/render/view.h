#pragma once

// Working out what one camera shows. It touches no OpenGL.

#include <optional>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"

namespace vandrel {

class Renderer;

/// What a quality level buys.
struct QualityTier {
  int samples;
  /// 0 for no shadows.
  int shadowMapSize;
  /// A thing casts a shadow up to this many times its radius away.
  float shadowRadii;
  /// Scales the distances at which things are simplified and dropped.
  float reach;

  static const QualityTier& Current();
};

/// The camera, light and air of one picture.
class View {
 public:
  static constexpr size_t kMaxPointLights = 4;

  explicit View(const Camera& camera);

  struct Member {
    Ref<Renderer> renderer;
    DrawList::Subject subject;
    float depth;
  };
  /// The renderers that show in the picture or its shadows, from far to near.
  std::vector<Member> Cull() const;

  const Air& air = Atmosphere::Current();
  Mat4 worldToCamera, projection, worldToClip;
  /// To the clip space of only the part of the picture that will be shown.
  Mat4 worldToShown;
  DrawList::Eye eye;
  Vec3 forward;
  bool fog;

  Vec3 toSun;
  Vec3 sunlight;
  /// To the shadow map's clip space; nothing when there are no shadows.
  std::optional<Mat4> worldToShadow;
  /// The width of one of its pixels, in metres.
  float shadowTexel = 0;

  struct PointLight {
    Vec3 position;
    float range;
    Vec3 light;
  };
  std::vector<PointLight> pointLights;

 private:
  /// Answers whether it casts shadows.
  bool ChooseSun();
  void ChoosePointLights();
  void PlaceShadowMap();
  /// How far away, through a normal lens at full quality, a thing would look as large.
  float ApparentDistance(const Bounds& bounds) const;

  LayerMask mask;
  bool orthographic;
  /// The quality level's reach times the camera's detail.
  float reach;
};

}  // namespace vandrel
