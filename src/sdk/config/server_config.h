#pragma once

#include "engine/data/record.h"

/// Where the reward server is, and the secrets shared with it.
struct ServerConfig {
  /// The root of every operation but the push. Empty in the settings: the stand-in server.
  std::string baseUrl;
  /// The root that ad reports are pushed to. Empty in the settings: as `baseUrl`.
  std::string pushUrl;
  std::string ipInfoUrl;
  std::string aesKey;
  std::string signSalt;

  static constexpr const char* resourcePath = "OSAdConfig/ServerConfig";

  /// The one among the resources. Throws `FatalError` when there is none.
  static const ServerConfig& InUse();

  /// Throws a `JsonError` that names the first key whose value cannot be used.
  void Check() const;
};
BOOST_DESCRIBE_STRUCT(ServerConfig, (), (baseUrl, pushUrl, ipInfoUrl, aesKey, signSalt))
