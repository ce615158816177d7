#pragma once

#include "engine/bridge/java_object.h"

// The bridge to the ad plug-in's own withdrawal view, which this game does not show.
namespace TempAd {

class ITempAdBridge {
 public:
  virtual ~ITempAdBridge() = default;
  virtual void ShowAdResult(bool isSuccess) = 0;
};

class TempAdBridgeAndroid final : public ITempAdBridge {
 public:
  void Init();
  void RefreshBalance(std::int64_t balance);
  void ShowAdResult(bool isSuccess) override;
  void CloseBreltView();
};

/// Only writes to the log.
class TempAdBridgeDefault final : public ITempAdBridge {
 public:
  void ShowAdResult(bool isSuccess) override;
};

/// What the view calls, from any thread.
class TempAdBridgeListenerProxy : public JavaObject {
 public:
  TempAdBridgeListenerProxy();

  static void ShowWithdrawLayer();
  /// Plays a coin video and tells the view how it went.
  static void ShowAd();
};

struct TempAdBridgeWrapper {
  static ITempAdBridge* I();
};

struct TempAdBridge {
  static void ShowAdResult(bool isSuccess) { TempAdBridgeWrapper::I()->ShowAdResult(isSuccess); }
};

}  // namespace TempAd
