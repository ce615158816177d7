// A glossy cross-head screw. Its dome, cross and thread are worked out for each pixel, so that the mesh can
// be coarse. The mesh's own colour is white on the head and black on the shank.
uniform float headRadius;
// Where the head meets the shank.
uniform float neck;
// How many times its length the shank is drawn at while the screw leans.
uniform float shankStretch;

VARYING vec3 place;
flat VARYING vec4 paint;
flat VARYING mat3 turn;

#ifdef VERTEX
void main() {
  // Seen straight on, a slight lean would leave the shank hidden behind the head, so it is drawn threefold.
  // Depth stays true: the screw never pokes through more than it really does.
  vec3 axis = normalize(toWorld[2].xyz);
  vec2 bend = axis.xy / max(1.0 + axis.z, 0.01);
  mat3 lean = mat3(1.0 - bend.x * axis.x, -bend.x * axis.y, -axis.x,
                   -bend.y * axis.x, 1.0 - bend.y * axis.y, -axis.y, axis);
  mat3 shown = lean * lean * mat3(toWorld);
  place = vec3(position.xy, position.z + max(position.z - neck, 0.0) * (shankStretch - 1.0));
  paint = vec4(tint.rgb, color.r);
  turn = shown / length(shown[0]);
  vec4 world = toWorld * vec4(position, 1.0);
  world.xy = toWorld[3].xy + (shown * place).xy;
  gl_Position = worldToClip * world;
}
#else
void main() {
  vec2 at = place.xy / headRadius;
  float fromCentre = length(at);

  // The cross stands on its corner; `arm` folds its four arms onto one.
  vec2 slanted = vec2(at.x + at.y, at.y - at.x) * 0.7071;
  vec2 folded = abs(slanted);
  bool swapped = folded.y > folded.x;
  vec2 arm = swapped ? folded.yx : folded;
  vec2 fromSlot = vec2(max(arm.x - 0.43, 0.0), arm.y);
  float toSlot = length(fromSlot) - 0.135;
  vec2 wall = (swapped ? fromSlot.yx : fromSlot) * sign(slanted) / 0.135;
  wall = vec2(wall.x - wall.y, wall.x + wall.y) * 0.7071;
  float inSlot = 1.0 - smoothstep(-0.035, 0.035, toSlot);

  float squared = fromCentre * fromCentre;
  vec2 dome = at * (0.62 + 0.55 * squared * squared);
  vec3 headNormal = vec3(mix(dome, -wall * 0.8, inSlot), -0.8);
  float thread = fract(place.z * 6.0 + at.x * 0.5);
  vec3 shankNormal = vec3(at / max(fromCentre, 0.01), (abs(thread - 0.5) - 0.25) * 5.0);

  bool onHead = paint.a > 0.5;
  vec3 surfaceNormal = normalize(turn * (onHead ? headNormal : shankNormal));
  vec3 lit = Lit(onHead ? paint.rgb : vec3(0.8, 0.83, 0.9), surfaceNormal);
  float shade = onHead ? max(inSlot, 0.55 * smoothstep(0.86, 1.0, fromCentre)) : 0.0;
  lit = mix(lit, lit * (0.25 + 0.36 * paint.rgb), shade);
  pixel = vec4(mix(lit, vec3(1.0), 0.8 * Glint(surfaceNormal) * (1.0 - shade) * (1.0 - shade)), 1.0);
}
#endif
