// Development lines: one colour a vertex, no light, no fog.

#ifdef VERTEX

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColor;

uniform mat4 toClip;

out vec4 color;

void main() {
  gl_Position = toClip * vec4(inPosition, 1.0);
  color = inColor;
}

#endif
#ifdef FRAGMENT

in vec4 color;

out vec4 result;

void main() { result = color; }

#endif
