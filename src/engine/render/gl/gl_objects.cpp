/*
 * Owns the driver's objects through handles and fills them from shaders, meshes and textures. A
 * program is compiled twice from one source, linked, and then asked for its float uniforms; a
 * failure in either step ends in `Refuse`. A mesh is uploaded once and from then on needs only its
 * vertex array bound, while a texture is compared by revision at each bind and sent again when
 * that differs.
 */
#include "engine/render/gl/gl_objects.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <cstddef>

#include "engine/core/errors.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace gl {
namespace {

// Serves shaders and programs alike, since both log readers have the same signature. The message
// keeps just the log's first line; without a line break `find` gives npos and the whole text
// stays.
[[noreturn]] void Refuse(const Shader& shader, GLuint object, decltype(&glGetShaderInfoLog) readLog) {
  char log[512] = "";
  readLog(object, sizeof log, nullptr, log);
  const std::string_view text = log;
  throw FatalError(fmt::format("cannot build {}: {}", shader.name, text.substr(0, text.find('\n'))));
}

void Attach(GLuint program, Handle::Kind kind, const Shader& shader) {
  const char* const parts[] = {"#version 300 es\n",
                               kind == Handle::Kind::VertexStage ? "#define VERTEX\n" : "",
                               Shader::Named("prelude")->source.c_str(), "#line 1\n", shader.source.c_str()};
  // Deleted on return or throw. The driver keeps an attached stage alive until its program lets go
  // of it, so linking still works.
  const Handle stage(kind);
  glShaderSource(stage, std::size(parts), parts, nullptr);
  glCompileShader(stage);
  GLint compiled = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  if (!compiled) Refuse(shader, stage, glGetShaderInfoLog);
  glAttachShader(program, stage);
}

}  // namespace

Handle::Handle(Kind kind) : kind(kind) {
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &id);
      break;
    case Kind::Texture:
      glGenTextures(1, &id);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &id);
      break;
    case Kind::Program:
      id = glCreateProgram();
      break;
    case Kind::VertexStage:
      id = glCreateShader(GL_VERTEX_SHADER);
      break;
    case Kind::FragmentStage:
      id = glCreateShader(GL_FRAGMENT_SHADER);
      break;
  }
}

// Must mirror the constructor's cases: names of different kinds are separate, so the wrong call
// could delete another object.
Handle::~Handle() {
  switch (kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &id);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &id);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &id);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &id);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &id);
      break;
    case Kind::Program:
      glDeleteProgram(id);
      break;
    case Kind::VertexStage:
    case Kind::FragmentStage:
      glDeleteShader(id);
      break;
  }
}

// The bound vertex array records all this, together with the buffer bound to GL_ARRAY_BUFFER at
// this moment, so both must be bound before the call. The pointer argument is really a byte offset
// into that buffer. A divisor of 1 moves on once per instance, 0 once per vertex.
void SetAttribute(unsigned location, int floats, int stride, std::size_t offset, bool perInstance) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

// If a stage or the link is refused, the `program` member is already built, so its handle still
// deletes the driver's object.
Program::Program(const Shader& shader) {
  Attach(program, Handle::Kind::VertexStage, shader);
  Attach(program, Handle::Kind::FragmentStage, shader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) Refuse(shader, program, glGetProgramInfoLog);

  GLint uniformCount = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniformCount);
  // The driver lists just the uniforms that the linked program uses. Vectors, matrices and
  // samplers are passed over and have to be set through `Uniform`.
  for (GLint i = 0; i < uniformCount; ++i) {
    char name[128] = "";
    GLint size = 0;
    GLenum type = GL_NONE;
    glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
    if (type == GL_FLOAT) floatUniforms[name] = Uniform(name);
  }
}

void Program::Use() const { glUseProgram(program); }

int Program::Uniform(const char* name) const { return glGetUniformLocation(program, name); }

// Writes to the program in use, so call `Use` first. The loop runs over the shader's uniforms:
// with uniforms a and b and the values a = 2 and c = 5, a becomes 2, b becomes 0 and c is ignored.
void Program::SetFloats(const std::map<std::string, float>& values) const {
  for (const auto& [name, location] : floatUniforms) {
    const auto value = values.find(name);
    glUniform1f(location, value == values.end() ? 0 : value->second);
  }
}

MeshCopy::MeshCopy(const Mesh& mesh) {
  using Vertex = Mesh::Vertex;
  // Comes first because the index buffer's binding is stored in the bound vertex array.
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, mesh.Vertices().size() * sizeof(Vertex), mesh.Vertices().data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices().size() * sizeof(GLuint), mesh.Indices().data(),
               GL_STATIC_DRAW);
  SetAttribute(position, 3, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(normal, 3, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(color, 4, sizeof(Vertex), offsetof(Vertex, color));
}

void MeshCopy::Bind() const { glBindVertexArray(layout); }

TextureCopy::TextureCopy(const Texture& texture) { Upload(texture); }

void TextureCopy::Bind(const Texture& texture) {
  // Any difference counts, not just a higher revision.
  if (texture.revision != revision) Upload(texture);
  glBindTexture(GL_TEXTURE_2D, picture);
}

void TextureCopy::Upload(const Texture& texture) {
  // The driver reads width * height * 4 bytes whatever the vector holds, so a short one would be
  // read past its end. A 2 by 3 texture needs 24.
  if (texture.pixels.size() != std::size_t{4} * texture.width * texture.height) {
    throw std::invalid_argument("A texture needs four bytes for each of its pixels.");
  }
  glBindTexture(GL_TEXTURE_2D, picture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels.data());
  const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // The default filter wants mipmaps. With level 0 alone the texture would be incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Set last, so a texture refused above keeps the old revision and the next `Bind` tries again.
  revision = texture.revision;
}

}  // namespace gl
