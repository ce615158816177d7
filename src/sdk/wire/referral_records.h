#pragma once

#include "sdk/wire/envelope.h"

struct ProductReferralData {
  std::string bundle;
  std::string title;
  std::string iconUrl;
  std::string downloadUrl;
  std::string desc;
};
BOOST_DESCRIBE_STRUCT(ProductReferralData, (), (bundle, title, iconUrl, downloadUrl, desc))

struct ProductReferralListData {
  std::vector<ProductReferralData> products;
};
BOOST_DESCRIBE_STRUCT(ProductReferralListData, (), (products))

using ProductReferralResponseData = ResponseOf<ProductReferralListData>;
