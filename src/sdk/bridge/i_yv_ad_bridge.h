#pragma once

#include <string>

#include "engine/bridge/java_object.h"

namespace YVAD {

/// The ad plug-in. Main thread only; a `JavaError` reaches the caller.
class IYvAdBridge {
 public:
  virtual ~IYvAdBridge() = default;

  virtual void Init(const std::string& adCfg) = 0;
  /// `adCfg` is the JSON of an `AdConf`.
  virtual void InitAd(const std::string& adCfg) = 0;
  virtual bool IsReady(const std::string& type) = 0;
  /// `data` is the JSON of an `AdExtraData`.
  virtual void PlayVideo(const std::string& data) = 0;
  virtual void PlayInterstitial(const std::string& data) = 0;
};

/// Reaches the plug-in through the Java bridge. Before `Init` no ad is ready and none plays.
class YvAdBridgeAndroid final : public IYvAdBridge {
 public:
  void Init(const std::string& adCfg) override;
  void InitAd(const std::string& adCfg) override;
  bool IsReady(const std::string& type) override;
  void PlayVideo(const std::string& data) override;
  void PlayInterstitial(const std::string& data) override;

 private:
  /// Before the request, and in place of it when the plug-in has not started.
  struct PlayLines {
    const char* request;
    const char* unbound;
  };

  void Play(PlayLines lines, const char* method, const std::string& data);

  JavaRef objDeviceBridge;
};

/// Only writes to the log.
class YvAdBridgeDefault final : public IYvAdBridge {
 public:
  void Init(const std::string& adCfg) override;
  void InitAd(const std::string& adCfg) override;
  bool IsReady(const std::string& type) override;
  void PlayVideo(const std::string& data) override;
  void PlayInterstitial(const std::string& data) override;
};

struct YvAdBridgeWrapper {
  static IYvAdBridge* I();
};

}  // namespace YVAD
