#pragma once

#include "engine/async/task.h"
#include "engine/scene/event.h"
#include "foundation/singleton/singleton_component.h"

struct Texture;

/// Downloads that go on across scene loads. Each callback is told first whether it succeeded.
class DownloadManager : public OrvixUtils::SingletonComponent<DownloadManager> {
 public:
  using TextureCallback = Callback<bool, std::shared_ptr<Texture>>;
  using TextCallback = Callback<bool, std::string>;

  /// Fails, with null, also for an error status and for a body that is not a picture.
  static void LoadTexture(std::string url, TextureCallback callback);

  /// A failure is logged and gives the empty text.
  static void LoadText(std::string url, TextCallback callback);

  /// Throws for a text that is not base64.
  static std::string ConvertBase64String(std::string_view base64Str);

 private:
  Routine FetchTexture(std::string url, TextureCallback callback);
  Routine FetchText(std::string url, TextCallback callback);
};
