#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

struct IModelData {
  virtual ~IModelData() = default;

  /// For the model's owner; the manager does not call it.
  virtual void Init() = 0;
};

/// Models by key. Without a key, the model type's full name is the key. Main thread only.
class ModelDataManager {
 public:
  using Key = std::optional<std::string>;

  /// Never replaces a model. Makes a new one when none is given.
  template <class T>
  static void AddModel(const Key& key = {}, std::shared_ptr<T> model = nullptr) {
    const std::string name = KeyOf<T>(key);
    if (uiModels.contains(name)) return Log::Warning("Model 已存在:{}", name);
    uiModels[name] = model ? std::move(model) : std::make_shared<T>();
  }

  /// Adds a missing model. Throws `std::bad_cast` when the key holds one of another type.
  template <class T>
  static T& GetModel(const Key& key = {}) {
    const std::string name = KeyOf<T>(key);
    if (!uiModels.contains(name)) {
      AddModel<T>(name);
      Log::Info("自动加入 Model{}", name);
    }
    return dynamic_cast<T&>(*uiModels[name]);
  }

  static void DeleteModel(const std::string& key) { uiModels.erase(key); }

  template <class T>
  static void DeleteModel(const Key& key = {}) {
    uiModels.erase(KeyOf<T>(key));
  }

  static void DeleteAllModel() { uiModels.clear(); }

  template <class T>
  static void DeleteAllModel() {
    std::erase_if(uiModels, [](const auto& entry) {
      const bool matches = dynamic_cast<T*>(entry.second.get()) != nullptr;
      if (matches) Log::Info("移除 Model:{}", entry.first);
      return matches;
    });
  }

 private:
  template <class T>
  static std::string KeyOf(const Key& key) {
    return key ? *key : FullTypeName(typeid(T));
  }

  static inline std::map<std::string, std::shared_ptr<IModelData>> uiModels;
};
