#pragma once

#include "standin/reward_server/visit.h"

/// The stand-in server's answers about withdrawals. It books orders and moves no money. Each may throw
/// `Refusal` or `JsonError`.
namespace WithdrawalDesk {

WithdrawalInfoData Info(Visit& visit);
WithdrawalData Withdraw(Visit& visit);

/// Pages count from 1; a page size of 0 asks for all orders, and a status of 0 for those of any status.
WithdrawalRecordListData History(Visit& visit);
WithdrawalOrderQueryData Query(Visit& visit);

}  // namespace WithdrawalDesk
