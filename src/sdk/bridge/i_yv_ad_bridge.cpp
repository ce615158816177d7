/*
 * Passes the game's ad requests to the Java plug-in, or just logs them in the default variant.
 * `Init` fetches and keeps the plug-in object, and the other calls depend on it: `InitAd` throws
 * without it, while the ready check and the play requests log a line and give up. Results do not
 * come back through these calls but through the listener bound in `Init`.
 */
#include "sdk/bridge/i_yv_ad_bridge.h"

#include "engine/bridge/java.h"
#include "engine/core/forever.h"
#include "engine/core/log.h"
#include "sdk/bridge/yv_ad_bridge_listener_proxy.h"
#include "sdk/client/redaction.h"
#include "sdk/device/java_classes.h"

namespace YVAD {

// The configuration is ignored here; it reaches the plug-in through `InitAd`.
void YvAdBridgeAndroid::Init(const std::string&) {
  Log::Info("*** YvAdBridge *** YvAdBridgeAndroid init");
  objDeviceBridge = Java::Class(JavaClasses::adBridge).Call<JavaRef>("getInstance");
  if (!objDeviceBridge) throw JavaError("the ad plug-in has no bridge object");
  // Bound first, so that nothing the plug-in reports while it starts is lost.
  objDeviceBridge->Call("bindProxy", JavaRef(std::make_shared<YvAdBridgeListenerProxy>()));
  objDeviceBridge->Call("init", Java::CurrentActivity());
}

void YvAdBridgeAndroid::InitAd(const std::string& adCfg) {
  // Configuring too early is an error in the order of calls, so it throws instead of being
  // dropped.
  if (!objDeviceBridge) throw JavaError("the ad plug-in is configured before it was started");
  objDeviceBridge->Call("initAdConfig", adCfg);
}

bool YvAdBridgeAndroid::IsReady(const std::string& type) {
  Log::Info("*** YvAdBridge *** YvAdBridgeAndroid IsReady: {}", type);
  // An unstarted plug-in counts as having no ad ready, so callers need no check of their own.
  if (objDeviceBridge) return objDeviceBridge->Call<bool>("isAdReady", type);
  Log::Info("*** YvAdBridge *** PlayVideo objDeviceBridge is null");
  return false;
}

void YvAdBridgeAndroid::PlayVideo(const std::string& data) {
  Play({"*** YvAdBridge *** PlayVideo : ", "*** YvAdBridge *** PlayVideo objDeviceBridge is null"},
       "playVideo", data);
}

void YvAdBridgeAndroid::PlayInterstitial(const std::string& data) {
  Play({"*** YvAdBridge *** PlayInterstitial : ",
        "*** YvAdBridge *** PlayInterstitial objDeviceBridge is null"},
       "playInterstitial", data);
}

void YvAdBridgeAndroid::Play(PlayLines lines, const char* method, const std::string& data) {
  // `data` can hold the player's access token, so the log gets a text without it; the plug-in
  // below receives `data` unchanged. The line is written before the null check, so a dropped
  // request shows up too.
  Log::Info("{}{}", lines.request, WithoutToken(data));
  if (!objDeviceBridge) return Log::Info("{}", lines.unbound);
  objDeviceBridge->Call(method, data);
}

void YvAdBridgeDefault::Init(const std::string& adCfg) {
  Log::Info("*** YvAdBridge *** YvAdBridgeDefault init : {}", adCfg);
}

void YvAdBridgeDefault::InitAd(const std::string& adCfg) {
  Log::Info("*** YvAdBridge *** YvAdBridgeDefault initAd : {}", adCfg);
}

bool YvAdBridgeDefault::IsReady(const std::string& type) {
  Log::Info("*** YvAdBridge *** YvAdBridgeDefault IsReady: {}", type);
  // Reports ready for any type, although the play methods of this class start no ad.
  return true;
}

void YvAdBridgeDefault::PlayVideo(const std::string& data) {
  Log::Info("*** YvAdBridge *** YvAdBridgeDefault PlayVideo : {}", WithoutToken(data));
}

void YvAdBridgeDefault::PlayInterstitial(const std::string& data) {
  Log::Info("*** YvAdBridge *** YvAdBridgeDefault PlayInterstitial: {}", WithoutToken(data));
}

IYvAdBridge* YvAdBridgeWrapper::I() { return &Forever<YvAdBridgeAndroid>(); }

}  // namespace YVAD
