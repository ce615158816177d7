// Stands before every shader. A shader holds both of its stages, told apart by VERTEX, and writes its
// colour premultiplied.
precision highp float;

// Set from the material, as is each of its floats that the shader declares by name.
uniform vec4 materialColor;
uniform sampler2D materialTexture;
uniform vec2 textureOffset;

#ifdef VERTEX
#define VARYING out
uniform mat4 worldToClip;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

// One of each for every copy of the mesh.
layout(location = 4) in mat4 toWorld;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 parameters0;
layout(location = 10) in vec4 parameters1;
#else
#define VARYING in
out vec4 pixel;
#endif

// The one lamp hangs above the viewer's left shoulder.
const vec3 toLamp = vec3(-0.36, 0.58, -0.73);
const vec3 glintNormal = vec3(-0.3, 0.47, -0.83);

vec4 Premultiplied(vec4 plain) { return vec4(plain.rgb * plain.a, plain.a); }

// A surface that faces the viewer keeps its own colour. Shade deepens the colour instead of greying it.
vec3 Lit(vec3 base, vec3 surfaceNormal) {
  float gain = dot(surfaceNormal, toLamp) + toLamp.z;
  vec3 shaded = base * (0.35 + 0.3 * base);
  return gain > 0.0 ? mix(base, vec3(1.0), gain * 0.9) : mix(base, shaded, min(-gain, 1.0));
}

// The lamp's reflection in a glossy surface, from 0 to 1.
float Glint(vec3 surfaceNormal) { return smoothstep(0.955, 0.992, dot(surfaceNormal, glintNormal)); }
