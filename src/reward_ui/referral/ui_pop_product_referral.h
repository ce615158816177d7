#pragma once

#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transient.h"
#include "sdk/wire/referral_records.h"

class CellReferralBar;
class RecyclingList;

/// Lists the other products that the reward server recommends.
class UIPopProductReferral : public Component {
 public:
  /// For the first product. It is hidden, and `emptyNote` shown, while there is none.
  Ref<CellReferralBar> bigBar;
  Ref<SceneObject> emptyNote;

  Ref<RecyclingList> loopScrollRect;
  /// The rows' parent and their template.
  Ref<SceneObject> content;
  Ref<SceneObject> preGo;

  /// The list that the popup took first; it keeps it.
  std::optional<ProductReferralListData> datas;
  /// All but the first.
  std::vector<ProductReferralData> products;
  int _lastCount = 0;

  /// Pops in and shows the reward layer's list or, when that has none, asks the server.
  Task<> Init();
  void Close();

  Task<> GetProductReferral();

  /// Makes the rows anew.
  void RefreshData();
  void StartLoadProductIcon(const std::string& iconURL, const std::string& key);

 private:
  void ShowFirstAndListTheRest();
  void LoadAllIcons();

  Transient<Task<>> fetch;
};
