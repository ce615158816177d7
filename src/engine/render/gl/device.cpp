#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>

namespace gl {
namespace {

constexpr Color barColor{0, 0, 0};

void Enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Clear(Color color, GLbitfield buffers) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(buffers);
}

template <class T>
void Stream(GLenum target, const Handle& buffer, const std::vector<T>& data) {
  glBindBuffer(target, buffer);
  glBufferData(target, data.size() * sizeof(T), data.data(), GL_STREAM_DRAW);
}

}  // namespace

Device::Device()
    : white(std::make_shared<Texture>(Texture{1, 1, {255, 255, 255, 255}})),
      overlayMaterial(Material::Make("overlay", RenderQueue::blended)) {
  using Vertex = DrawList::Vertex;
  glBindVertexArray(overlayLayout);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVertices);
  SetAttribute(position, 2, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(color, 4, sizeof(Vertex), offsetof(Vertex, color));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
}

void Device::BeginFrame(const Letterbox& newArea, Color background) {
  area = newArea;
  meshes.DropOrphans();
  textures.DropOrphans();
  programs.DropOrphans();

  const bool hasBars = area.size != area.windowSize;
  glViewport(area.corner.x, area.corner.y, area.size.x, area.size.y);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  Clear(hasBars ? barColor : background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (hasBars) {
    Clip({{}, area.size});
    Clear(background, GL_COLOR_BUFFER_BIT);
  }
}

void Device::DrawWorld(const std::vector<WorldList::Batch>& batches, const Mat4& worldToClip) {
  constexpr unsigned vectorsPerInstance = sizeof(WorldList::Instance) / sizeof(Vec4);
  glEnable(GL_DEPTH_TEST);
  for (const WorldList::Batch& batch : batches) {
    Apply(*batch.material, worldToClip);
    meshes.Of(batch.mesh).Bind();
    Stream(GL_ARRAY_BUFFER, instances, batch.instances);
    for (unsigned i = 0; i < vectorsPerInstance; ++i) {
      SetAttribute(firstOfInstance + i, 4, sizeof(WorldList::Instance), i * sizeof(Vec4), true);
    }
    glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
  }
}

void Device::DrawOverlay(const DrawList& list) {
  if (list.batches.empty()) return;
  const Vec2 size = area.size;
  glDisable(GL_DEPTH_TEST);
  Apply(*overlayMaterial, glm::ortho(0.0f, size.x, 0.0f, size.y));
  glBindVertexArray(overlayLayout);
  Stream(GL_ARRAY_BUFFER, overlayVertices, list.vertices);
  Stream(GL_ELEMENT_ARRAY_BUFFER, overlayIndices, list.indices);
  for (const DrawList::Batch& batch : list.batches) {
    Bind(batch.texture);
    Clip(batch.clip);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(GLuint)));
  }
}

Texture Device::ReadGameArea() const {
  Texture picture{area.size.x, area.size.y};
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * picture.width;
  picture.pixels.resize(rowBytes * picture.height);
  glReadPixels(area.corner.x, area.corner.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  // The driver gives the bottom row first, and an alpha that means nothing on a screen.
  const auto row = [&](int y) { return picture.pixels.begin() + y * rowBytes; };
  for (int y = 0; y < picture.height / 2; ++y)
    std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
  for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
  return picture;
}

void Device::Apply(const Material& material, const Mat4& worldToClip) {
  const Program& program = programs.Of(material.shader);
  const Color paint = material.color;
  program.Use();
  glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, &worldToClip[0][0]);
  glUniform4f(program.Uniform("materialColor"), paint.r, paint.g, paint.b, paint.a);
  glUniform2f(program.Uniform("textureOffset"), material.textureOffset.x, material.textureOffset.y);
  program.SetFloats(material.floats);
  Bind(material.texture);
  Enable(GL_BLEND, material.IsBlended());
  // Pictures and particles are seen from both sides.
  Enable(GL_CULL_FACE, !material.IsBlended());
  Enable(GL_SAMPLE_ALPHA_TO_COVERAGE, material.cutsOut);
  glDepthMask(!material.IsBlended());
}

void Device::Bind(const std::shared_ptr<Texture>& texture) {
  const auto& shown = texture ? texture : white;
  textures.Of(shown).Bind(*shown);
}

void Device::Clip(const Rect& pixels) const {
  const auto snap = [this](Vec2 point) {
    return glm::ivec2(glm::round(glm::clamp(point, {}, Vec2(area.size))));
  };
  const glm::ivec2 corner = area.corner + snap(pixels.min);
  const glm::ivec2 size = glm::max(snap(pixels.max) - snap(pixels.min), 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace gl
