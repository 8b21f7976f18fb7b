// What every material's shader is given. Meshes that the engine builds each frame (skins, lines, particles) arrive in
// world space, with the identity as their placing.

uniform mat4 worldToClip;
uniform vec3 eye;
uniform float time;
uniform vec3 toSun, sunlight, ambientSky, ambientGround;
uniform vec3 zenith, horizon, fogColor;
uniform vec4 fogPlane;
uniform vec4 _Color;
uniform vec4 uvTransform;
// 1 for an opaque material.
uniform float leastOpacity;

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;

vec4 WorldPosition() {
  vec4 local = vec4(position, 1.0);
  return vec4(dot(row0, local), dot(row1, local), dot(row2, local), 1.0);
}

vec3 WorldNormal() {
  vec3 squaredScale = row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz;
  vec3 local = normal / (squaredScale + 1e-9);
  return normalize(vec3(dot(row0.xyz, local), dot(row1.xyz, local), dot(row2.xyz, local)));
}

vec2 TextureCoordinates() { return uv * uvTransform.xy + uvTransform.zw; }

// For `Fogged`.
float FogDepth(vec4 world) { return dot(fogPlane, world); }

// Walls catch light off the street, and differ a little with the way they face, so that shapes read in the shade.
vec3 Ambient(vec3 n) {
  return mix(ambientGround, ambientSky, n.y * 0.5 + 0.5) * (1.11 - 0.11 * abs(n.y) - 0.06 * n.x + 0.02 * n.z);
}

// Rises quickly from the terminator, which keeps the ground bright under a low sun.
vec3 Sunlight(vec3 n) {
  float facing = max(dot(n, toSun), 0.0);
  return sunlight * facing * (1.7 - 0.7 * facing);
}

#else
#define VARYING in

out vec4 pixel;

vec3 Fogged(vec3 surface, float fogDepth) {
  float depth = clamp(fogDepth, 0.0, 1.0);
  return mix(surface, fogColor, depth * (0.7 + 0.3 * depth));
}
#endif
