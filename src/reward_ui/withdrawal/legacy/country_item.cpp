#include "reward_ui/withdrawal/legacy/country_item.h"

#include <map>

#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text.h"
#include "reward_ui/withdrawal/page/country_code.h"

namespace {

constexpr int noTab = -1;
const std::map<std::string, int> flagFrames{{"BR", 0}, {"ID", 1}, {"RU", 2}};

}  // namespace

void CountryItem::Init(const std::string& countryName, const WithdrawalInfoData& info) {
  countryCode = info.countryCode;
  countryTxt->text = countryName + "/" + countryCode;
  CountryCode::FillTabs(*countryGroup, *goCountryItem, info, noTab);
  if (flagFrames.contains(countryCode)) uIFrameIndex->SetIndex(flagFrames.at(countryCode));

  auto& toggle = *Object().Get<Toggle>();
  toggle.mark = select;
  select->SetActive(toggle.IsOn());
}
