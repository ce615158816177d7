// Unlit colour with no texture: the cheapest way to fill a large area.
VARYING vec4 paint;

#ifdef VERTEX
void main() {
  paint = Premultiplied(color * tint * materialColor);
  gl_Position = worldToClip * toWorld * vec4(position, 1.0);
}
#else
void main() { pixel = paint; }
#endif
