/*
 * Gives callers constants for the point names, so that a misspelt name fails to compile instead of
 * becoming a different point.
 */
#pragma once

/// The names of analytics points.
namespace GameDot {

// Being `inline constexpr`, each constant is one object shared by the sources that include this
// header. Compare the names as text, since == on two `const char*` compares addresses.
inline constexpr const char* AdClick = "adClick";
inline constexpr const char* AdBegin = "adBegin";
inline constexpr const char* AdEnd = "adEnd";
inline constexpr const char* GuideStep = "guideStep";
inline constexpr const char* UserWithdraw = "userWithdraw";
inline constexpr const char* UserAccount_true = "userAccount_true";
inline constexpr const char* AdNum_when_withdraw = "adNum_when_withdraw";
inline constexpr const char* False_account_when_withdraw = "false_account_when_withdraw";
inline constexpr const char* TrueWithdrawLayer = "trueWithdrawLayer";
inline constexpr const char* FalseWithdrawLayer = "falseWithdrawLayer";
inline constexpr const char* SignIn = "signIn";
inline constexpr const char* SignInNormal = "signInNormal";
inline constexpr const char* SignInAd = "signInAd";
inline constexpr const char* FlyBoxAd = "flyBoxAd";
inline constexpr const char* FlyBoxAd_auto = "flyBoxAd_auto";
inline constexpr const char* PassLvAd = "passLvAd";
inline constexpr const char* FailPassLvAd = "failPassLvAd";
inline constexpr const char* LevelCompleteRBAd = "levelCompleteRBAd";
inline constexpr const char* LevelCompleteNeedShowAd = "levelCompleteNeedShowAd";
inline constexpr const char* LevelCompleteGain = "levelCompleteGain";
inline constexpr const char* FailGameRetry = "failGameRetry";
inline constexpr const char* GameRetry = "gameRetry";
inline constexpr const char* GuideWithdrawClickNum = "guideWithdrawClickNum";
inline constexpr const char* GuideWithdrawClickSuccessNum = "guideWithdrawClickSuccessNum";
inline constexpr const char* GuideWithdrawClickFailureNum = "guideWithdrawClickFailureNum";
// This name and the next keep their capital first letter, while the ones above begin in lower
// case, as "gameRetry" does for `GameRetry`. The case is part of the name, so do not even it out.
inline constexpr const char* PropCompleteRBAd = "PropCompleteRBAd";
inline constexpr const char* AdReward_Tenjin = "AdReward_Tenjin";

}  // namespace GameDot
