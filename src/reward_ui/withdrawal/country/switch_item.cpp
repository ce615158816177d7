/*
 * Fills one row of the country list and sends its code upwards when chosen. The number of logo
 * children is settled before any logo is shown, because each url goes to the child at the same
 * place in the list.
 */
#include "reward_ui/withdrawal/country/switch_item.h"

#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text.h"
#include "reward_ui/withdrawal/country/country_picture.h"
#include "reward_ui/withdrawal/reused_children.h"

void SwitchItem::Init(const ChangeCountryData& country) {
  countryCode = country.countryCode;
  // Gives, for example, "Brazil/BR".
  countryTxt->text = country.countryName + "/" + country.countryCode;
  RefreshIcon(country);
}

void SwitchItem::RefreshIcon(const ChangeCountryData& country) {
  iconCountry->ShowFlag(country.nationalFlagUrl, country.countryCode);
  SetPaymentProvidersLogo(country, true);
}

void SwitchItem::SetPaymentProvidersLogo(const ChangeCountryData& country, bool isLoad) {
  CheckChildCount(country);
  int place = 0;
  for (const std::string& url : country.paymentProvidersLogoUrl) {
    goCountryItem->Child(place++).Get<CountryPicture>()->ShowLogo(url, country.countryCode, isLoad);
  }
}

void SwitchItem::CheckChildCount(const ChangeCountryData& country) {
  ShowReusedChildren(*goCountryItem, icon_Pay->Object(), std::ssize(country.paymentProvidersLogoUrl));
}

void SwitchItem::SendMessageUpwards() {
  // A row whose toggle is off stays silent, so it cannot overwrite the code of the chosen one.
  if (Object().Get<Toggle>()->IsOn()) Object().SendUp({"ReceiveMessage", countryCode});
}
