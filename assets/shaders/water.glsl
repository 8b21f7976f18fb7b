#include "surface.glsl"

VARYING vec4 waterAndClearness;
VARYING vec4 offsetAndFog;
#ifdef REFLECTION
VARYING vec3 mirrorPlace;
#endif

#ifdef VERTEX
uniform mat4 _ProjMatrix;

void main() {
  vec4 world = WorldPosition();
  waterAndClearness = color * _Color;
  offsetAndFog = vec4(world.xyz - eye, FogDepth(world));
#ifdef REFLECTION
  mirrorPlace = (_ProjMatrix * vec4(position, 1.0)).xyw;
#endif
  gl_Position = worldToClip * world;
}

#else
uniform sampler2D _ReflectionTex;

// Triangle waves: cheaper than sines, and their straight edges suit the facets.
vec2 Zigzag(vec2 x) { return abs(fract(x) - 0.5) * 2.0; }

void main() {
  vec2 place = offsetAndFog.xz + eye.xz;
  vec2 bend = Zigzag(place.yx * vec2(0.083, 0.061) + time * 0.07) + 0.6 * Zigzag(place * vec2(0.029, 0.037) + place.yx * 0.017);
  vec2 waves = Zigzag(place * vec2(0.13, 0.31) + bend * 0.8 + vec2(0.04, -0.16) * time);
  float away = length(offsetAndFog.xyz);
  float ripple = (waves.x * waves.y - 0.25) * clamp(1.2 - away * 0.007, 0.0, 1.0);
  float glancing = 1.0 - abs(offsetAndFog.y) / away;
  glancing *= glancing;

  float foam = step(waterAndClearness.a, 0.42 + 0.3 * ripple + 0.14 * Zigzag(vec2(time * 0.17)).x);
  vec3 light = ambientSky + sunlight * toSun.y;
  vec3 water = waterAndClearness.rgb * (1.0 + 0.16 * floor(ripple * 3.0) / 3.0) + 0.3 * step(0.52, ripple);
#ifdef REFLECTION
  vec3 mirrored = texture(_ReflectionTex, mirrorPlace.xy / mirrorPlace.z + ripple * 0.012).rgb;
  float shine = 0.12 + 0.4 * glancing;
#else
  vec3 mirrored = mix(zenith, horizon, glancing);
  float shine = 0.3 * glancing * glancing;
#endif
  pixel = vec4(Fogged(mix(mix(water * light, mirrored, shine), light, foam * 0.85), offsetAndFog.w), 1.0);
}
#endif
