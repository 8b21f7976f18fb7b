// A wall that opens around whoever stands behind or within it: the pixels within "_SectionRadius" of
// "_ObjectPosition" are cut away, so that the camera sees the player through it. Where the cut opens the wall, its
// inner faces show in "_CutColor", and a thin rim of it marks the edge of the hole.
#include "cut_surface.glsl"

#ifndef VERTEX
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
