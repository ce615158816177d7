#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/wake_order.h"

/// One layer of windows: those placed as its children, and the templates it can make more from.
class UILayerCollect : public Component {
 public:
  /// At wake, shows only the children in `mEnterList`.
  bool hideOnStart = false;
  std::vector<Ref<SceneObject>> mTemplateList;
  std::vector<Ref<SceneObject>> mEnterList;

  /// Where the manager puts this layer's windows.
  Ref<SceneObject> trsRoot;

  /// `trsRoot`, or the layer itself while that is unset.
  SceneObject& WindowRoot() const { return trsRoot ? *trsRoot : Object(); }

  /// The placed `T`, shown or hidden where it is, or else a new one under the layer itself.
  template <class T>
  Ref<T> GetWindow(bool autoActive) {
    Ref<SceneObject> window = FirstWith<T>(Object().Children());
    if (const auto source = GetFromTemplate<T>(); !window && source) window = MakeWindow(*source, Object());
    if (!window) return {};
    window->SetActive(autoActive);
    return window->Get<T>();
  }

  template <class T>
  Ref<T> OpenWindow() {
    return GetWindow<T>(true);
  }

  template <class T>
  Ref<SceneObject> GetFromTemplate() const {
    return FirstWith<T>(mTemplateList);
  }

  /// The object of the first `T` on an active object at or below the layer.
  template <class T>
  Ref<SceneObject> FindShown() const {
    const Ref<T> window = Object().GetBelow<T>();
    return window ? &window->Object() : nullptr;
  }

  Ref<SceneObject> GetWindowByName(std::string_view name) const;

  /// How many children are active themselves.
  int GetActiveNum() const;

  template <class T>
  static Ref<SceneObject> FirstWith(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) {
      if (object && object->Get<T>()) return object;
    }
    return {};
  }

  /// A copy of the template that fills `parent`. An active template's copy wakes once it is in place.
  static SceneObject& MakeWindow(const SceneObject& source, SceneObject& parent);

 protected:
  int WakeOrder() const override { return WakeOrders::windowLayers; }
  void OnWake() override;
};
