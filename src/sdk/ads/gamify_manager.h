#pragma once

#include "engine/bridge/java_object.h"
#include "foundation/singleton/singleton_component.h"

/// Leads to the interactive ad page that the stored strategy names, when it names one.
class GamifyManager : public Quillmere::SingletonComponent<GamifyManager> {
 public:
  /// Opens the page in the platform's browser.
  void Init();

  /// Only logs the page's address.
  void OnButtonClick();

 private:
  JavaRef objDeviceBridge;
};
