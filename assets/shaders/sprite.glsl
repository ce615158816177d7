// An unlit picture. parameters0: the top left and bottom right corner of its part of the texture.
VARYING vec2 place;
flat VARYING vec4 paint;

#ifdef VERTEX
void main() {
  place = mix(parameters0.xy, parameters0.zw, uv) + textureOffset;
  paint = Premultiplied(tint * materialColor);
  gl_Position = worldToClip * toWorld * vec4(position, 1.0);
}
#else
void main() { pixel = texture(materialTexture, place) * paint; }
#endif
