#pragma once

#include <map>

#include "foundation/events/listener.h"
#include "foundation/singleton/singleton.h"

namespace OrvixEvents {

namespace MessageConfig {
inline constexpr char GAME_START[] = "_$_attack";
}

/// A hub of actions by key. Those that take an `EventData` and those that take nothing are kept apart.
class MessageCenter : public OrvixUtils::Singleton<MessageCenter> {
 public:
  struct EventData {
    std::any param0, param1, param2, param3, param4;

    void SetData(std::any p0, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}, std::any p4 = {}) {
      *this = {p0, p1, p2, p3, p4};
    }

    /// `param0` for an id other than 1 to 4.
    const std::any& GetObject(int id) const;

    // Between texts, flags and numbers; nothing counts as empty or 0. What cannot be converted throws.
    std::string CorventToString(int id) const;
    int CorventToInt(int id) const;
    float CorventToFloat(int id) const;
    bool CorventToBool(int id) const;
  };

  using CommonEvent = std::vector<Listener>;
  using CommonEventWithData = std::vector<Listener>;

  void On(const std::string& key, Listener action);

  // A key that `On` never added is logged.
  void Off(const std::string& key, const Listener& action);
  void Emit(const std::string& key);
  void Emit(const std::string& key, const EventData& data);

  void Remove(const std::string& key);
  void ClearAll();
  void Init() { ClearAll(); }

 private:
  CommonEvent& GetAddAction0(const std::string& key) { return mDicEvents0[key]; }
  CommonEventWithData& GetAddAction1(const std::string& key) { return mDicEvents1[key]; }

  std::map<std::string, CommonEvent> mDicEvents0;
  std::map<std::string, CommonEventWithData> mDicEvents1;
};

}  // namespace OrvixEvents
