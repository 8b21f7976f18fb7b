// The lit surface of a mesh whose fragment stage cuts parts of it away: the vertex stage, and the world position it
// hands on. A shader includes this, then writes its own fragment stage under `#ifndef VERTEX`; the back faces that the
// cut lays open are the ones it may paint differently.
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

#endif
