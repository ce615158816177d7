#pragma once

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// Records that are found by their `key`. A pointer to one holds until the next `Init`.
template <class Item>
class KeyedItems {
 public:
  /// In place of all that was held. Throws when two have the same key.
  void Init(const std::vector<Item>& list) {
    _itemList.clear();
    _itemDic.clear();
    for (const Item& item : list) {
      if (!TryAdd(item)) throw std::invalid_argument("two items have the key " + item.key);
    }
  }

  bool isDirty = false;

 protected:
  /// False when the key is taken.
  bool TryAdd(const Item& item) {
    if (_itemDic.contains(item.key)) return false;
    _itemDic[item.key] = &_itemList.emplace_back(item);
    return true;
  }

  Item* Find(const std::string& key) const {
    const auto found = _itemDic.find(key);
    return found == _itemDic.end() ? nullptr : found->second;
  }

 private:
  std::deque<Item> _itemList;
  std::map<std::string, Item*> _itemDic;
};
