#include "standin/reward_server/catalog.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/resources.h"

float Catalog::Country::Cash(std::int64_t coins) const {
  const std::int64_t hundredths = coins * 100 / coinsPerUnit;
  return static_cast<float>(static_cast<double>(hundredths) / 100);
}

Catalog Catalog::Load() {
  const std::string path = "reward_server/catalog.json";
  const auto text = Resources::ReadFile(path);
  if (!text) Resources::ThrowMissing(path);
  try {
    auto catalog = FromJson<Catalog>(*text, Reading::Strict);
    if (catalog.countries.empty() || catalog.rewards.empty())
      throw JsonError("expected countries and rewards");
    for (const Country& country : catalog.countries) {
      if (country.coinsPerUnit <= 0) throw JsonError("\"coinsPerUnit\": expected a positive number");
    }
    return catalog;
  } catch (const JsonError& error) {
    throw FatalError(Resources::FilePath(path) + ": " + error.what());
  }
}

const Catalog::Country* Catalog::FindCountry(const std::string& code) const {
  const auto found = std::ranges::find(countries, code, &Country::code);
  return found == countries.end() ? nullptr : &*found;
}

const Catalog::Country& Catalog::CountryOrFirst(const std::string& code) const {
  const Country* country = FindCountry(code);
  return country ? *country : countries.front();
}
