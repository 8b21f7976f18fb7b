// Facets are evenly lit, so all that can be is worked out for the vertex: fragments are dear without a graphics card.
#include "surface.glsl"
#include "shadows.glsl"

VARYING vec4 shadedAndFog;
VARYING vec4 sunlitAndOpacity;
#ifdef TEXTURED
VARYING vec2 texturePlace;
#endif
#ifdef POINT_LIGHTS
VARYING vec3 worldPlace, worldNormal, albedo;
#endif

#ifdef VERTEX
uniform vec3 emission;
uniform vec4 _Emissive_Color;
#ifdef FLICKER
// A failing lamp: 1 while it is lit, 0 while it is out.
uniform float _Emission;
#endif
#ifdef CITY_POWER
// The power plant's supply: black when it is cut, which puts out every lamp and window.
uniform vec4 _EmissionColor;
#endif
#ifdef BODY_COLORS
// An avatar's mesh marks what takes each of these with an alpha just short of 1.
uniform vec4 _SkinColor, _EyeColor, _HairColor, _UnderpantsColor;

vec3 BodyColor(float mark) {
  if (mark > 0.975) return vec3(1.0);
  return (mark > 0.925 ? _SkinColor : mark > 0.875 ? _EyeColor : mark > 0.825 ? _HairColor : _UnderpantsColor).rgb;
}
#endif

void main() {
  vec4 world = WorldPosition();
  vec3 n = WorldNormal();
  vec3 own = color.rgb * tint.rgb * _Color.rgb;
#ifdef BODY_COLORS
  own *= BodyColor(color.a);
#endif

  // At night, glass (any cool colour) shows the lamp behind it; a warm colour shines as itself.
  bool nightOnly = color.a > 0.25;
  float glow = color.a > 0.75 ? 0.0 : nightOnly ? _Emissive_Color.a : 1.0;
#ifdef CITY_POWER
  glow *= _EmissionColor.r;
#endif
#ifdef FLICKER
  glow *= _Emission;
#endif
  vec3 shine = nightOnly && color.b >= color.r ? _Emissive_Color.rgb * (0.6 + 0.5 * color.g) : own;

  shadedAndFog = vec4(mix(own * Ambient(n), shine, glow) + emission, FogDepth(world));
  sunlitAndOpacity = vec4(own * Sunlight(n) * (1.0 - glow), tint.a * _Color.a);
  PlaceInShadowMap(world, n);
#ifdef TEXTURED
  texturePlace = TextureCoordinates();
#endif
#ifdef POINT_LIGHTS
  worldPlace = world.xyz;
  worldNormal = n;
  albedo = own * (1.0 - glow);
#endif
  gl_Position = worldToClip * world;
}

#else
uniform sampler2D _MainTex;
// Each place's w is one over its range.
uniform vec4 pointPlaces[4], pointColors[4];

#ifdef DITHER_FADE
// An opaque body fades out by its "_Color" alpha in a fine screen-door pattern, which needs no sorting.
float FadeThreshold(vec2 pixelPlace) {
  ivec2 p = ivec2(mod(pixelPlace, 4.0));
  int index = p.x + p.y * 4;
  const float kBayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0,
                                     5.0);
  return (kBayer[index] + 0.5) / 16.0;
}
#endif

void main() {
#ifdef DITHER_FADE
  if (sunlitAndOpacity.a < FadeThreshold(gl_FragCoord.xy)) discard;
#endif
  vec4 surface = vec4(shadedAndFog.rgb + sunlitAndOpacity.rgb * SunReach(), sunlitAndOpacity.a);
#ifdef POINT_LIGHTS
  for (int i = 0; i < 4; ++i) {
    vec3 toLight = pointPlaces[i].xyz - worldPlace;
    float away = length(toLight) + 1e-4;
    float near = max(1.0 - away * pointPlaces[i].w, 0.0);
    surface.rgb += albedo * pointColors[i].rgb * (near * near * max(dot(worldNormal, toLight) / away * 0.7 + 0.3, 0.0));
  }
#endif
#ifdef TEXTURED
  surface *= texture(_MainTex, texturePlace);
#endif
  pixel = vec4(Fogged(surface.rgb, shadedAndFog.a), max(surface.a, leastOpacity));
}
#endif
