/*
 * Reads a text asset whole, drops a leading byte order mark and names the asset after its file.
 */
#include "engine/core/text_asset.h"

#include "engine/core/resources.h"

std::shared_ptr<TextAsset> TextAsset::LoadAsset(const std::string& path) {
  auto text = Resources::ReadFile(path);
  if (!text) return nullptr;
  // Spreadsheet programs start a UTF-8 file with this mark.
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (text->starts_with(byteOrderMark)) text->erase(0, byteOrderMark.size());
  // Without a slash, npos + 1 wraps to 0, which keeps the whole path.
  const std::string file = path.substr(path.rfind('/') + 1);
  return std::make_shared<TextAsset>(TextAsset{file.substr(0, file.rfind('.')), std::move(*text)});
}
