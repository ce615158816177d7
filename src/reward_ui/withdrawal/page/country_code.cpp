#include "reward_ui/withdrawal/page/country_code.h"

#include "engine/canvas/text/text.h"
#include "engine/web/web.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "reward_ui/withdrawal/country/country_picture.h"
#include "reward_ui/withdrawal/reused_children.h"

namespace Events = OrvixEvents_OS::OSEvents;

void CountryCode::FillTabs(SceneObject& parent, const SceneObject& source, const WithdrawalInfoData& info,
                           int chosen) {
  FillReusedChildren<CountryCode>(parent, source, info.paymentProviders,
                                  [&](CountryCode& tab, const PaymentProviders& provider, int place) {
                                    tab.Init(info.countryCode, provider.name, provider.logoUrl, place);
                                    tab.chosenMark->SetActive(place == chosen);
                                  });
}

void CountryCode::Init(const std::string& countryCode, const std::string& name, const std::string& url,
                       int place) {
  RefreshIcon(url, countryCode);
  countryTxt->text = name;
  index = place;
}

void CountryCode::RefreshIcon(const std::string& url, const std::string& countryCode) {
  StopRoutines();
  icon->ShowLogo(url, countryCode);
}

void CountryCode::OnButtonClick() { Object().SendUp({"ReceiveMessageRefreshList", index}); }

Routine CountryCode::LoadLoadCountryIcon(std::string url) {
  const auto picture = Sprite::FromTexture((co_await Web::DownloadPicture(url)).texture, url);
  if (!picture) co_return;
  icon->sprite = picture;
  OSGameManager::I->CacheCountryTexture.push_back(picture);
}

void CountryCode::OnEnable() {
  GlobalEvent::AddListener(Events::LoadLoadCountryIcon, this, &CountryCode::RefresSprite);
}

void CountryCode::OnDisable() {
  GlobalEvent::RemoveListener(Events::LoadLoadCountryIcon, this, &CountryCode::RefresSprite);
}
