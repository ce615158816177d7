#pragma once

#include <memory>
#include <set>
#include <string>

class SceneObject;

/// Named flags that are wiped once, at the end of the frame in which this was made.
class AutoTrigger {
 public:
  /// The wipe is a routine of the object's first component; throws when it has none.
  explicit AutoTrigger(SceneObject& object);

  void SetTrigger(const std::string& name) { _boolCaches->insert(name); }
  bool GetTrigger(const std::string& name) const { return _boolCaches->contains(name); }

 private:
  std::shared_ptr<std::set<std::string>> _boolCaches = std::make_shared<std::set<std::string>>();
};
