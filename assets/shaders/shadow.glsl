// Casting the sun's shadows: depth only.
#include "surface.glsl"

#ifdef VERTEX
void main() { gl_Position = worldToClip * WorldPosition(); }
#else
void main() {}
#endif
