// A picture with its light painted in, which therefore stays upright however its object turns.
VARYING vec2 place;
flat VARYING vec4 paint;

#ifdef VERTEX
void main() {
  place = uv;
  paint = Premultiplied(tint * materialColor);
  vec2 size = vec2(length(toWorld[0].xyz), length(toWorld[1].xyz));
  gl_Position = worldToClip * (toWorld[3] + vec4(position.xy * size, 0.0, 0.0));
}
#else
void main() { pixel = texture(materialTexture, place) * paint; }
#endif
