// A wall that opens around whoever stands behind or within it: the pixels within "_SectionRadius" of
// "_ObjectPosition" are cut away, so that the camera sees the player through it. Where the cut opens the wall, its
// inner faces show in "_CutColor", and a thin rim of it marks the edge of the hole.
#include "surface.glsl"
#include "shadows.glsl"

VARYING vec4 shadedAndFog;
VARYING vec3 sunlit;
VARYING vec3 worldPlace;

#ifdef VERTEX
uniform vec3 emission;

void main() {
  vec4 world = WorldPosition();
  vec3 n = WorldNormal();
  vec3 own = color.rgb * tint.rgb * _Color.rgb;
  shadedAndFog = vec4(own * Ambient(n) + emission, FogDepth(world));
  sunlit = own * Sunlight(n);
  worldPlace = world.xyz;
  PlaceInShadowMap(world, n);
  gl_Position = worldToClip * world;
}

#else
uniform vec4 _ObjectPosition, _CutColor;
uniform float _SectionRadius;

void main() {
  float away = distance(worldPlace, _ObjectPosition.xyz);
  if (away < _SectionRadius) discard;
  bool rim = away < _SectionRadius + 0.08;
  vec3 surface = gl_FrontFacing && !rim ? shadedAndFog.rgb + sunlit * SunReach() : _CutColor.rgb;
  pixel = vec4(Fogged(surface, shadedAndFog.a), 1.0);
}
#endif
