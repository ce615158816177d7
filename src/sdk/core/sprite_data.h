#pragma once

#include <memory>
#include <string>
#include <vector>

class Sprite;

/// The downloaded pictures of one country.
struct SpriteData {
  std::string countryName;
  /// Its flag; null until that has arrived.
  std::shared_ptr<Sprite> sprite;
  /// The logos of its payment providers, each named for its address.
  std::vector<std::shared_ptr<Sprite>> spritePay;
};
