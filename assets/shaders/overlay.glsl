// The canvas's triangles.
VARYING vec2 place;
VARYING vec4 paint;

#ifdef VERTEX
void main() {
  place = uv;
  paint = Premultiplied(color);
  gl_Position = worldToClip * vec4(position, 1.0);
}
#else
void main() { pixel = texture(materialTexture, place) * paint; }
#endif
