#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/puzzle/type_color.h"

class BoxItem;
class ScrewItem;

struct ScrewModel {
  TypeColor TypeColorScrew = TypeColor::NONE;
  Ref<::ScrewItem> ScrewItem;
};

/// The screw template of each colour.
struct DataSoScrew {
  std::vector<ScrewModel> _listScrewModel;

  const std::vector<ScrewModel>& ListScrewModel() const { return _listScrewModel; }

  /// Empty for a colour without one.
  Ref<ScrewItem> GetScrewItemOfType(TypeColor type) const {
    const auto model = std::ranges::find(_listScrewModel, type, &ScrewModel::TypeColorScrew);
    return model == _listScrewModel.end() ? nullptr : model->ScrewItem;
  }
};

struct BoxModel {
  TypeColor TypeColorBox = TypeColor::NONE;
  Ref<::BoxItem> BoxItem;
};

/// The box template of each colour.
struct DataSOBox {
  std::vector<BoxModel> _listBoxModel;

  const std::vector<BoxModel>& ListBoxModel() const { return _listBoxModel; }

  /// Empty for a colour without one.
  Ref<BoxItem> GetBoxItemOfType(TypeColor type) const {
    const auto model = std::ranges::find(_listBoxModel, type, &BoxModel::TypeColorBox);
    return model == _listBoxModel.end() ? nullptr : model->BoxItem;
  }
};

/// On a level's root: the screws that the level is filled with.
class ScrewController : public Component {
 public:
  std::shared_ptr<const DataSoScrew> DataSOScrew;
  std::shared_ptr<const DataSoScrew> _dataSOScrew;
  std::vector<Ref<ScrewItem>> _listScrews;
};
