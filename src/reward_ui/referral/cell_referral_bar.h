#pragma once

#include <optional>

#include "sdk/core/os_game_manager.h"

class Image;
class Text;

/// One recommended product.
class CellReferralBar : public Component {
 public:
  Ref<Text> name;
  Ref<Text> description;
  Ref<Image> icon;
  std::optional<ProductReferralData> productReferralData;

  void Init(const ProductReferralData& product);
  void ScrollCellContent(const ProductReferralData& product) { Init(product); }

  /// Takes the product's icon from the cache, if it has arrived.
  void RefreshIcon();

  /// Opens the product's download link.
  void OnButtonClick();

  /// The same, after a video.
  Task<> WatchAd();

  /// Downloads a picture into the icon, unless the row shows another product by then.
  Routine LoadLoadCountryIcon(std::string url, std::string countryCode,
                              OSGameManager::IconCallback action = {});

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnMessage(const Message& message) override;

 private:
  int productsShown = 0;
};
