#include "reward_ui/withdrawal/history/cell_record.h"

#include "engine/canvas/text/text.h"
#include "foundation/text/number_text.h"

void CellRecord::Init(const WithdrawalRecordData& record) {
  withdrawalRecordData = record;
  country->text = record.countryCode + "/" + record.currencyCode;
  money->text = std::to_string(record.coin) + " = " + NumberText::Format(record.amount);
  times->text = record.createTime;
  uISwitchChild->SetIndex(record.status);
}

bool CellRecord::OnMessage(const Message& message) {
  return message.Call("ScrollCellContent", this, &CellRecord::ScrollCellContent);
}
