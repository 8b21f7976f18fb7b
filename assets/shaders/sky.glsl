// One triangle over the whole picture, at the far plane.

#ifdef VERTEX
uniform vec3 viewRight, viewUp, viewForward;
out vec3 ray;

void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  ray = viewForward + viewRight * corner.x + viewUp * corner.y;
  gl_Position = vec4(corner, 1.0, 1.0);
}

#else
uniform vec3 zenith, horizon, sunDirection, moonDirection, sunColor;
uniform float stars, groundless;
in vec3 ray;
out vec4 pixel;

float Disc(vec3 direction, vec3 center, float radius) {
  vec3 offset = direction - center;
  return clamp((radius * radius - dot(offset, offset)) * (8.0 / (radius * radius)), 0.0, 1.0);
}

// At most one in each cell of a grid that the sky's sphere passes through.
float Star(vec3 direction) {
  vec3 place = direction * 60.0;
  vec3 chance = fract(floor(place) * vec3(0.1031, 0.1030, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  chance = fract((chance.xxy + chance.yxx) * chance.zyx);
  vec3 offset = fract(place) - 0.25 - chance * 0.5;
  return max(1.0 - dot(offset, offset) * 45.0, 0.0) * max(chance.x * chance.y - 0.2, 0.0) * 2.4;
}

void main() {
  vec3 direction = normalize(ray);
  float height = max(direction.y, -direction.y * groundless);
  float low = 1.0 - height;
  float above = clamp(height * 14.0 + groundless, 0.0, 1.0);
  vec3 sky = mix(zenith, horizon, low * low * low);

  float glow = max(dot(direction, sunDirection), 0.0);
  glow *= glow;
  glow *= glow;
  glow *= glow;
  sky = mix(sky, sunColor, above * (glow * 0.2 + glow * glow * glow * glow * 0.4));
  sky += sunColor * above * Disc(direction, sunDirection, 0.05);
#ifdef STARS
  float moon = Disc(direction, moonDirection, 0.05);
  float crescent = moon * (1.0 - 0.85 * Disc(direction, moonDirection + vec3(0.018, 0.012, 0.012), 0.046));
  sky += vec3(1.0, 0.97, 0.86) * stars * above * (crescent + Star(direction) * (1.0 - moon));
#endif
  pixel = vec4(sky, 1.0);
}
#endif
