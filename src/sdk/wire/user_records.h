#pragma once

#include "sdk/wire/envelope.h"

struct LoginData {
  std::string accessToken;
  int udCoin = 0;
  float udAmount = 0;
  std::string countryCode;
  std::string userNo;
  std::string currencyCode;
};
BOOST_DESCRIBE_STRUCT(LoginData, (), (accessToken, udCoin, udAmount, countryCode, userNo, currencyCode))

struct InfoData {
  int udCoin = 0;
  float udAmount = 0;
  std::string countryCode;
  std::string userNo;
  std::string currencyCode;
};
BOOST_DESCRIBE_STRUCT(InfoData, (), (udCoin, udAmount, countryCode, userNo, currencyCode))

struct ChangeCountryData {
  std::vector<std::string> paymentProvidersLogoUrl;
  std::string countryCode;
  std::string countryName;
  std::string nationalFlagUrl;
};
BOOST_DESCRIBE_STRUCT(ChangeCountryData, (),
                      (paymentProvidersLogoUrl, countryCode, countryName, nationalFlagUrl))

struct ChangeCountryListData {
  std::vector<ChangeCountryData> detail;
};
BOOST_DESCRIBE_STRUCT(ChangeCountryListData, (), (detail))

struct ChangeCountryRequestData {
  std::string countryCode;
};
BOOST_DESCRIBE_STRUCT(ChangeCountryRequestData, (), (countryCode))

struct CountryResponseData {};
BOOST_DESCRIBE_STRUCT(CountryResponseData, (), ())

using LoginResponseData = ResponseOf<LoginData>;
using InfoResponseData = ResponseOf<InfoData>;
using ChangeCountryResponseListData = ResponseOf<ChangeCountryListData>;
using ChangeCountryResponseData = ResponseOf<CountryResponseData>;
