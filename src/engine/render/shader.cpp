/*
 * Loads GLSL text by name: `Named("sprite")` requires "shaders/sprite", whose text `LoadAsset`
 * reads from "shaders/sprite.glsl", giving null without one.
 */
#include "engine/render/shader.h"

#include "engine/core/resources.h"

std::shared_ptr<Shader> Shader::Named(const std::string& name) {
  return Resources::Require<Shader>("shaders/" + name);
}

std::shared_ptr<Shader> Shader::LoadAsset(const std::string& path) {
  auto source = Resources::ReadFile(path + ".glsl");
  return source ? std::make_shared<Shader>(Shader{path, std::move(*source)}) : nullptr;
}
