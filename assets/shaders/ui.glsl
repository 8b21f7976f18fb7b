// Widgets: rounded rectangles and glyphs, both as a distance to their edge. Writes premultiplied alpha.
// ATLAS adds glyphs and sprites; PICTURE shows a camera's texture.

#ifdef VERTEX

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inBox;
layout(location = 4) in vec4 inStyle;

uniform mat4 toClip;

out vec2 uv;
out vec4 color;
out vec2 point;
flat out vec2 halfSize;
flat out vec4 style;

void main() {
  gl_Position = toClip * vec4(inPosition, 1.0);
  uv = inUv;
  color = vec4(inColor.rgb * inColor.a, inColor.a);
  point = inBox.xy;
  halfSize = inBox.zw;
  style = inStyle;
}

#endif
#ifdef FRAGMENT

const float kSprite = 1.0, kGlyph = 2.0;

uniform sampler2D glyphs;
uniform sampler2D sprites;
uniform sampler2D picture;
uniform float glyphSpread;

in vec2 uv;
in vec4 color;
in vec2 point;
flat in vec2 halfSize;
flat in vec4 style;  // Corner radius or a glyph's growth; ring width; blur; what is sampled.

out vec4 result;

void main() {
  vec2 across = dFdx(point), up = dFdy(point);
  float pixel = sqrt(0.5 * (dot(across, across) + dot(up, up)));
  vec4 paint = color;
  vec2 corner = abs(point) - halfSize + style.x;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - style.x;
  if (style.y > 0.0) outside = max(outside, -outside - style.y);
#ifdef PICTURE
  paint.rgb *= textureLod(picture, uv, 0.0).rgb;
#endif
#ifdef ATLAS
  if (style.w == kSprite) paint *= textureLod(sprites, uv, 0.0);
  if (style.w == kGlyph) {
    outside = (0.5 - textureLod(glyphs, uv, 0.0).r) * 2.0 * glyphSpread - style.x;
    // Far off, the edge must still fade out within the reach of the distances.
    pixel = min(pixel, 2.0 * (glyphSpread - style.x));
  }
#endif
  float cover = clamp(0.5 - outside / (pixel + 2.0 * style.z), 0.0, 1.0);
  result = paint * (style.z > 0.0 ? smoothstep(0.0, 1.0, cover) : cover);
}

#endif
