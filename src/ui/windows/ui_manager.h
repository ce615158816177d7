#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/windows/ui_layer_collect.h"

/// Finds, creates and brings forward windows by their component type. Windows close themselves.
class UIManager : public Component {
 public:
  static inline Ref<UIManager> Instance;

  /// In search order.
  std::vector<Ref<UILayerCollect>> layerList;

  /// Built at wake unless the scene sets one.
  Ref<SceneObject> mBlocker;

  /// As of the last `RefreshDialogNums`.
  int dialogNums = 0;

  /// The window, in front of its layer and shown or hidden as asked; empty when no active layer has one
  /// placed or as a template. A window that shows itself when its data arrives is opened with false.
  template <class T>
  Ref<T> OpenWindow(bool autoActive = true) {
    return GetWindow<T>(autoActive);
  }

  template <class T>
  Ref<T> GetWindow(bool autoActive = true) {
    Ref<SceneObject> window;
    for (const auto& layer : ActiveLayers()) {
      const auto placed = UILayerCollect::FirstWith<T>(layer->Object().Children());
      if (!placed) continue;
      placed->SetParent(layer->WindowRoot());
      placed->SetActive(autoActive);
      window = placed;
    }
    if (!window) {
      const auto [source, parent] = GetFromTemplate<T>();
      if (!source) return {};
      window = UILayerCollect::MakeWindow(*source, *parent);
      window->SetActive(autoActive);
    }
    window->BringToFront();
    return window->Get<T>();
  }

  template <class T>
  bool IsWindowOpen() const {
    return std::ranges::any_of(ActiveLayers(),
                               [](const auto& layer) { return !!layer->template FindShown<T>(); });
  }

  /// The template and the parent for its copies, or two empty references.
  template <class T>
  std::pair<Ref<SceneObject>, Ref<SceneObject>> GetFromTemplate() const {
    for (const auto& layer : ActiveLayers()) {
      if (const auto source = layer->template GetFromTemplate<T>()) return {source, layer->WindowRoot()};
    }
    return {};
  }

  /// As `TranformExtend::AddBtnListener`, but a hidden root is wired too.
  void AddBtnListener(SceneObject& curRoot);

  /// Each toggle now at or below the root sends it "OnToggle" with every change.
  void AddToggleListener(SceneObject& trsRoot);

  /// An unseen sheet that takes every press. It lies above all else, whatever order is asked for.
  SceneObject& CreateBlocker(int sortingOrder);
  void LockUserTouch(bool lock);
  void LockUserTouch(float time);

  bool IsTouchedUI() const;

  /// Named delays that run down only through `RefreshClickDelay`, one frame's time a call.
  bool IsClickDelay(const std::string& key) const;
  void ResetClickDelay(const std::string& key, float dt);
  void RefreshClickDelay();

  void RefreshDialogNums();

 protected:
  int WakeOrder() const override { return WakeOrders::windowManager; }
  void OnWake() override;
  bool OnMessage(const Message& message) override;

 private:
  std::vector<Ref<UILayerCollect>> ActiveLayers() const;
  void UnlockUserTouch();

  std::map<std::string, float> clickDelay;
  std::vector<std::string> allClickKeys;
};
