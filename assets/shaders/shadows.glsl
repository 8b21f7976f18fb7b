// Receiving the sun's shadows: call `PlaceInShadowMap` for the vertex and `SunReach` for the fragment.

#ifdef SHADOWS
VARYING vec3 shadowPlace;
#endif

#ifdef VERTEX
uniform mat4 worldToShadow;
uniform float shadowTexel;

void PlaceInShadowMap(vec4 world, vec3 n) {
#ifdef SHADOWS
  shadowPlace = (worldToShadow * vec4(world.xyz + n * shadowTexel, 1.0)).xyz;
#endif
}

#else
uniform highp sampler2DShadow shadowMap;

float SunReach() {
#ifdef SHADOWS
  vec2 fromCenter = abs(shadowPlace.xy - 0.5);
  float fade = clamp(max(fromCenter.x, fromCenter.y) * 12.0 - 5.0, 0.0, 1.0);
  return max(textureLod(shadowMap, shadowPlace, 0.0), fade);
#else
  return 1.0;
#endif
}
#endif
