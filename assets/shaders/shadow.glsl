// The soft shadow of a rectangle with round corners, which falls the same way however its caster turns.
// parameters0: half the caster's size, its corner radius, and the width of the blur to either side.
// parameters1.xy: where it falls, in the world.
VARYING vec2 place;
flat VARYING vec4 shape;
flat VARYING vec4 paint;

#ifdef VERTEX
void main() {
  shape = vec4(parameters0.xy - parameters0.z, parameters0.z + parameters0.w, 0.5 / parameters0.w);
  place = position.xy * 2.0 * (parameters0.xy + parameters0.w);
  // A caster that leans has left its ground.
  paint = Premultiplied(tint) * smoothstep(0.985, 1.0, abs(normalize(toWorld[2].xyz).z));
  gl_Position = worldToClip * (toWorld * vec4(place, 0.0, 1.0) + vec4(parameters1.xy, 0.0, 0.0));
}
#else
void main() {
  float inside = shape.z - length(max(abs(place) - shape.xy, 0.0));
  pixel = paint * smoothstep(0.0, 1.0, inside * shape.w);
}
#endif
