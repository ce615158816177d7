#include "sdk/device/restart_app_manager.h"

#include "engine/bridge/java.h"
#include "sdk/config/os_ad_config_manager.h"
#include "sdk/device/java_classes.h"

void RestartAPPManager::RestartAndroidProcess() {
  constexpr int newTaskAndClearTask = 0x10008000;
  const JavaRef activity = Java::CurrentActivity();
  const auto intent = activity->Call<JavaRef>("getPackageManager")
                          ->Call<JavaRef>("getLaunchIntentForPackage", OSAdConfigManager::I()->PackageName());
  if (!intent) throw JavaError("the application has no launch intent");
  intent->Call("setFlags", newTaskAndClearTask);
  activity->Call("startActivity", intent);
  activity->Call("finish");

  const JavaObject& process = Java::Class(JavaClasses::process);
  process.Call("killProcess", process.Call<int>("myPid"));
}
