#pragma once

#include "sdk/wire/reward_records.h"
#include "sdk/wire/user_records.h"
#include "standin/reward_server/visit.h"

/// The stand-in server's answers about a player's account. Each may throw `Refusal` or `JsonError`.
namespace PlayerDesk {

InfoData Info(Visit& visit);
ChangeCountryListData Countries(Visit& visit);
CountryResponseData ChangeCountry(Visit& visit);
RewardData Reward(Visit& visit);
ADStrategyData Strategy(Visit& visit);
ProductReferralListData Products(Visit& visit);

/// Takes an ad report and keeps nothing of it.
Json Push(Visit& visit);

}  // namespace PlayerDesk
