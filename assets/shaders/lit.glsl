// A lit surface, as shiny as the material's "gloss" says, from 0 to 1.
uniform float gloss;
VARYING vec2 place;
VARYING vec3 facing;
VARYING vec4 paint;

#ifdef VERTEX
void main() {
  place = uv + textureOffset;
  facing = transpose(inverse(mat3(toWorld))) * normal;
  paint = Premultiplied(color * tint * materialColor);
  gl_Position = worldToClip * toWorld * vec4(position, 1.0);
}
#else
void main() {
  vec4 base = texture(materialTexture, place) * paint;
  vec3 surfaceNormal = normalize(facing);
  pixel = vec4(mix(Lit(base.rgb, surfaceNormal), vec3(base.a), gloss * Glint(surfaceNormal)), base.a);
}
#endif
