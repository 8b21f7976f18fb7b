// One cell of the cube puzzle: the whole animal, of which only the cell's eighth is drawn. Three planes through
// "_Center", with normals "_Normal1" to "_Normal3", cut it; "_Plane1Reverse" to "_Plane3Reverse" pick the side of each
// that the cell keeps. Where the cut opens the body, its inside shows in "_CutColor".
#include "cut_surface.glsl"

#ifndef VERTEX
uniform vec4 _Center, _Normal1, _Normal2, _Normal3, _CutColor;
uniform float _Plane1Reverse, _Plane2Reverse, _Plane3Reverse;

// Whether the point lies on the kept side of one plane; the plane itself belongs to both.
bool Kept(vec3 offset, vec4 normal, float reverse) {
  float side = dot(offset, normal.xyz);
  return (reverse > 0.5 ? -side : side) >= -1e-4;
}

void main() {
  vec3 offset = worldPlace - _Center.xyz;
  if (!Kept(offset, _Normal1, _Plane1Reverse) || !Kept(offset, _Normal2, _Plane2Reverse) ||
      !Kept(offset, _Normal3, _Plane3Reverse)) {
    discard;
  }
  vec3 surface = gl_FrontFacing ? shadedAndFog.rgb + sunlit * SunReach() : _CutColor.rgb;
  pixel = vec4(Fogged(surface, shadedAndFog.a), 1.0);
}
#endif
