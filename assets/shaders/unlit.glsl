#include "surface.glsl"

VARYING vec4 surfaceColor;
VARYING vec3 texturePlaceAndFog;

#ifdef VERTEX
void main() {
  vec4 world = WorldPosition();
  surfaceColor = color * tint * _Color;
  texturePlaceAndFog = vec3(TextureCoordinates(), FogDepth(world));
  gl_Position = worldToClip * world;
}

#else
uniform sampler2D _MainTex;

void main() {
  vec4 surface = surfaceColor;
#ifdef TEXTURED
  surface *= texture(_MainTex, texturePlaceAndFog.xy);
#endif
  pixel = vec4(Fogged(surface.rgb, texturePlaceAndFog.z), max(surface.a, leastOpacity));
}
#endif
