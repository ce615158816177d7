#pragma once

#include "engine/scene/scene_object.h"
#include "sdk/wire/withdrawal_records.h"
#include "ui/index/ui_switch_child.h"

class Text;

/// One order of the history.
class CellRecord : public Component {
 public:
  Ref<Text> country;
  Ref<Text> money;
  Ref<Text> times;
  /// Its children are numbered as the statuses are.
  Ref<OrvixUI::UISwitchChild> uISwitchChild;
  WithdrawalRecordData withdrawalRecordData;

  void Init(const WithdrawalRecordData& record);
  void ScrollCellContent(const WithdrawalRecordData& record) { Init(record); }

 protected:
  bool OnMessage(const Message& message) override;
};
