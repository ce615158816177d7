/*
 * Connects the settings window to the audio service, the language service and the board. The
 * window keeps no copy of the switches' values: getters and setters go straight to the audio
 * service, and each widget's index only mirrors them. A press flips the widget first and then has
 * the setting follow it. `Close` undoes what `UIGame` did on opening, the hold on the board and
 * the turned gear.
 */
#include "game/windows/ui_setting.h"

#include <array>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/core/application.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "foundation/i18n/i18n.h"
#include "game/play/app.h"
#include "game/play/audio_type.h"
#include "game/play/game_manager.h"
#include "game/windows/ui_game.h"
#include "ui/windows/tranform_extend.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

using OrvixUI::UISwitchChild;
using OrvixUtils::I18n::I18N;
using OrvixUtils::I18n::LanguageCode;

struct Language {
  const char* name;
  LanguageCode code;
};

// The position in this table is also the option's index in the dropdown: `ChangeLang` fills it in
// this order and `OnChanged` looks the choice up by it, so option 3 is "Português". A new entry
// needs the array size raised too.
constexpr std::array<Language, 6> languages{{{"English", LanguageCode::EN},
                                             {"简体中文", LanguageCode::ZH},
                                             {"Indonesia", LanguageCode::ID},
                                             {"Português", LanguageCode::PT},
                                             {"Malaysia", LanguageCode::MA},
                                             {"Русский язык", LanguageCode::RU}}};

bool IsOn(const UISwitchChild& widget) { return widget.index() == 1; }
void Show(UISwitchChild& widget, bool isOn) { widget.SetIndex(isOn ? 1 : 0); }
void Flip(UISwitchChild& widget) { Show(widget, !IsOn(widget)); }
void Click() { App::AudioManager()->Play(E_AudioType::Click); }

}  // namespace

bool UISetting::soundState() const { return App::AudioManager()->canPlaySound; }
bool UISetting::musicState() const { return App::AudioManager()->canPlayMusic; }
bool UISetting::shakeState() const { return App::AudioManager()->canPlayerShake; }
void UISetting::SetSoundState(bool value) { App::AudioManager()->SetSoundOpen(value); }
void UISetting::SetMusicState(bool value) { App::AudioManager()->SetMusicOpen(value); }
void UISetting::SetShakeState(bool value) { App::AudioManager()->SetShakeOpen(value); }

void UISetting::Init() {
  Object().Get<UIPopAnimate>()->PopStart();
  // Writing each value back to itself does not change it, but sends it through the service's
  // setter once more. The widgets are set afterwards from the same values.
  SetSoundState(soundState());
  SetMusicState(musicState());
  SetShakeState(shakeState());
  Show(*SoundSwitch, soundState());
  Show(*MusicSwitch, musicState());
  Show(*ShakeSwitch, shakeState());
}

void UISetting::Close() {
  // Must name the same object that `UIGame::DoClickSettingBtn` passed to `HoldBoard`, as the hold
  // is kept per window.
  GameManager::Instance->ReleaseBoard(*this);
  UIGame::Instance->TurnSettingBtn(0);
  Object().Get<UIPopAnimate>()->PopEnd();
}

void UISetting::OnBtnClick(Button& trsTarget) {
  const std::string& name = trsTarget.Object().name;
  if (name == Buttons::scShake) {
    // The order matters, since the `Set...Switch` methods read the widget. A widget at index 1
    // flips to 0, `IsOn` gives false, and the setting is turned off.
    Flip(*ShakeSwitch);
    SetShakeSwitch();
  } else if (name == Buttons::scMusic) {
    Flip(*MusicSwitch);
    SetMusicSwitch();
  } else if (name == Buttons::scSound) {
    Flip(*SoundSwitch);
    SetSoundSwitch();
  } else if (name == Buttons::privacyBtn) {
    Application::OpenLink(privacyUrl);
  } else if (name == Buttons::serviceBtn) {
    Application::OpenLink(termsUrl);
  } else if (name == Buttons::closeBtn) {
    Close();
  }
  Click();
}

void UISetting::SetSoundSwitch() {
  SetSoundState(IsOn(*SoundSwitch));
  if (soundState()) Click();
}

void UISetting::SetMusicSwitch() {
  SetMusicState(IsOn(*MusicSwitch));
  // Turning music on also has to start the track; turning it off needs only the setter above.
  if (musicState()) App::AudioManager()->PlayBGM(E_AudioType::BGM);
  Click();
}

void UISetting::SetShakeSwitch() {
  SetShakeState(IsOn(*ShakeSwitch));
  Click();
}

void UISetting::OnChanged() {
  Click();
  // `std::ssize` is signed, which keeps the comparison with the dropdown's value free of sign
  // conversion. An index past the table leaves the language as it is, though the refresh event is
  // still sent.
  if (dropdown->Value() < std::ssize(languages))
    I18N::Instance()->setLanguage(languages[dropdown->Value()].code);
  GlobalEvent::Dispatcher(OrvixEvents::GlobalEvents::Refresh_Language);
}

void UISetting::ChangeLang() {
  // Clearing first keeps a repeated call from listing each language twice.
  dropdown->ClearOptions();
  for (const Language& language : languages) dropdown->AddOptions({language.name});
  // Searches by code and turns the hit into an index, so `LanguageCode::ID` selects option 2. A
  // language that is not in the table leaves the selection alone.
  const auto current = std::ranges::find(languages, I18N::Instance()->gameLang(), &Language::code);
  if (current != languages.end()) dropdown->SetValue(static_cast<int>(current - languages.begin()));
}

void UISetting::OnStart() {
  TranformExtend::AddBtnListener(Object());
  txtVersion->text = "V " + Application::Version();
  ChangeLang();
}

bool UISetting::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UISetting::OnBtnClick);
}
