#pragma once

#include "engine/scene/component.h"

class ScrewItem;

/// One hole of the storage row. Its local z points away from the viewer.
class HoleStorageItem : public Component {
 public:
  /// From the moment a screw sets out for it.
  bool IsHasScrew() const { return _isHasCrew; }
  void SetIsHasScrew(bool value) { _isHasCrew = value; }

  Ref<::ScrewItem> ScrewItem() const { return _screwItem; }
  void SetScrewItem(Ref<::ScrewItem> screw) { _screwItem = screw; }

  void ResetHole() {
    _isHasCrew = false;
    _screwItem = nullptr;
  }

 private:
  bool _isHasCrew = false;
  Ref<::ScrewItem> _screwItem;
};
