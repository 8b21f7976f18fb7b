// A mesh around the camera, squeezed into the last sliver of the depth range.
#include "surface.glsl"

VARYING vec3 cloudColor;

#ifdef VERTEX
uniform mat4 turn;
uniform vec3 cloudLight, cloudShade;

void main() {
  vec3 offset = mat3(turn) * position, n = mat3(turn) * normal;
  vec3 lit = mix(cloudShade, cloudLight, clamp(0.62 + 0.45 * n.y + 0.3 * dot(n, toSun), 0.0, 1.0));
  cloudColor = mix(horizon, lit, clamp(0.25 + normalize(offset).y * 4.0, 0.0, 1.0));
  vec4 clip = worldToClip * vec4(offset, 0.0);
  gl_Position = vec4(clip.xy, clip.w * (1.0 - 2e-5 / (1.0 + length(offset) * 0.002)), clip.w);
}
#else
void main() { pixel = vec4(cloudColor, 1.0); }
#endif
