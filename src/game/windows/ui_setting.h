#pragma once

#include "engine/scene/scene_object.h"
#include "ui/index/ui_switch_child.h"

class Button;
class Dropdown;
class Text;

/// Sound, music and vibration, the language, and the legal pages.
class UISetting : public Component {
 public:
  Ref<Text> txtVersion;
  /// Index 1 shows on, and 0 off.
  Ref<OrvixUI::UISwitchChild> SoundSwitch;
  Ref<OrvixUI::UISwitchChild> MusicSwitch;
  Ref<OrvixUI::UISwitchChild> ShakeSwitch;
  /// Its change is bound to `OnChanged`.
  Ref<Dropdown> dropdown;
  std::string privacyUrl;
  std::string termsUrl;

  /// The audio service's switches; setting one stores it.
  bool soundState() const;
  bool musicState() const;
  bool shakeState() const;
  void SetSoundState(bool value);
  void SetMusicState(bool value);
  void SetShakeState(bool value);

  void Init();
  void Close();
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char scShake[] = "scShake";
    static constexpr char scMusic[] = "scMusic";
    static constexpr char scSound[] = "scSound";
    static constexpr char privacyBtn[] = "privacyBtn";
    static constexpr char serviceBtn[] = "serviceBtn";
    static constexpr char closeBtn[] = "closeBtn";
  };

  void OnBtnClick(Button& trsTarget);

  /// Each makes the setting follow its widget.
  void SetSoundSwitch();
  void SetMusicSwitch();
  void SetShakeSwitch();
  void OnChanged();

  /// Lists the languages and selects the current one.
  void ChangeLang();

 protected:
  void OnStart() override;
  bool OnMessage(const Message& message) override;
};
