// A hull drawn round a mesh to outline it: each vertex moves "_LineSize" metres out from "_OutlineCenter" (in the
// mesh's own space), and only the hull's far side is drawn, so the line shows just round the mesh's silhouette.
#include "surface.glsl"

VARYING float fogDepth;

#ifdef VERTEX
uniform float _LineSize;
uniform vec4 _OutlineCenter;

void main() {
  vec4 world = WorldPosition();
  vec4 local = vec4(_OutlineCenter.xyz, 1.0);
  vec3 center = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
  vec3 out_ = world.xyz - center;
  world.xyz += (length(out_) > 1e-5 ? normalize(out_) : WorldNormal()) * _LineSize;
  fogDepth = FogDepth(world);
  gl_Position = worldToClip * world;
}

#else
void main() {
  if (gl_FrontFacing) discard;
  pixel = vec4(Fogged(_Color.rgb, fogDepth * 0.5), 1.0);
}
#endif
