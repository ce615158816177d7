// A wooden bar of any length with up to seven holes, so that all bars share one mesh and one draw call.
// parameters0.x: the length between the centres of its ends. The other seven: each hole's place along it.
uniform float radius;
uniform float holeRadius;
uniform float thickness;
// How far the back face shows below the front one: the camera looks straight on and would see no side.
uniform float lip;

VARYING vec2 place;
VARYING float depth;
flat VARYING vec3 wood;
flat VARYING vec4 holesA;
flat VARYING vec4 holesB;
// xy: the bar's own x axis on the screen. z: half its length. w: where its grain starts.
flat VARYING vec4 frame;

#ifdef VERTEX
void main() {
  float halfLength = parameters0.x * 0.5;
  vec3 local = position + vec3(sign(position.x) * (halfLength - 0.5), 0.0, 0.0);
  vec4 world = toWorld * vec4(local, 1.0);
  place = local.xy;
  depth = position.z / thickness + 0.5;
  world.xy += vec2(0.25, -1.0) * lip * depth;
  wood = tint.rgb;
  holesA = parameters0.yzww;
  holesB = parameters1;
  frame = vec4(normalize(toWorld[0].xy), halfLength, parameters0.x * 7.3 + tint.r * 40.0);
  gl_Position = worldToClip * world;
}
#else
// Like a sine between 0 and 1 with a period of 1, at a fraction of the cost.
vec2 Wave(vec2 x) {
  vec2 t = abs(fract(x) * 2.0 - 1.0);
  return t * t * (3.0 - 2.0 * t);
}

float Grain() {
  vec2 sway = Wave(place.x * vec2(0.13, 0.31) + place.y * vec2(0.5, -0.8) + frame.w);
  vec2 lines = Wave(place.y * vec2(3.3, 7.9) + sway.x * vec2(0.9, 1.3) + sway.y * vec2(0.25, 0.7));
  return lines.x * lines.x * 0.65 + lines.y * sway.y * 0.45;
}

void main() {
  vec4 apart = min(abs(holesA - place.x), abs(holesB - place.x));
  float toHole = length(vec2(min(min(apart.x, apart.y), min(apart.z, apart.w)), place.y)) - holeRadius;
  float cover = clamp(toHole / length(dFdx(place)) + 0.5, 0.0, 1.0);
  if (cover < 0.1) discard;

  vec2 fromSpine = vec2(place.x - clamp(place.x, -frame.z, frame.z), place.y) / radius;
  vec2 outward = mat2(frame.x, frame.y, -frame.y, frame.x) * fromSpine;
  float edge = length(fromSpine);
  float bevel = smoothstep(0.74, 1.0, edge);
  float towardLamp = dot(outward, toLamp.xy);

  vec3 dark = wood * (0.3 + 0.42 * wood) * vec3(1.06, 0.98, 0.9);
  vec3 face = mix(wood, dark, Grain() * 0.22 - towardLamp * 0.12);
  face = mix(face, vec3(1.0, 0.99, 0.95), bevel * max(towardLamp, 0.0) * 0.85);
  face = mix(face, dark, bevel * max(0.12 - towardLamp, 0.0) * 0.6);
  vec3 side = dark * (1.02 - 0.22 * depth + 0.15 * outward.x * toLamp.x);
  pixel = vec4(depth > 0.02 ? side : face, cover);
}
#endif
