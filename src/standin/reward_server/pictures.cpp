#include "standin/reward_server/pictures.h"

#include "engine/core/resources.h"
#include "engine/render/picture.h"

std::optional<std::string> ServedPicture(const std::string& fileName) {
  // The name comes from the network and must not lead out of the folder.
  const std::string name = fileName.substr(0, fileName.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"));
  if (fileName != name + ".png") return std::nullopt;
  const auto svg = Resources::ReadFile("reward_server/pictures/" + name + ".svg");
  const auto texture = svg ? Picture::Decode(*svg) : nullptr;
  if (!texture) return std::nullopt;
  return Picture::EncodePng(*texture);
}
