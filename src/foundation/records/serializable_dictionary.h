#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/data/record.h"

namespace OrvixUtils {

/// A map that can be a field of a record, where it is written as the two lists `keys` and `values`.
template <class K, class V>
class SerializableDictionary : public std::map<K, V> {
 public:
  using std::map<K, V>::map;

  /// The pairs as last written or read.
  std::map<K, V> ToDictionary() const {
    std::map<K, V> pairs;
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) pairs[keys[i]] = values[i];
    return pairs;
  }

  void BeforeWrite() const {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  void AfterRead() { std::map<K, V>::operator=(ToDictionary()); }

 private:
  mutable std::vector<K> keys;
  mutable std::vector<V> values;

  BOOST_DESCRIBE_CLASS(SerializableDictionary, (), (), (), (keys, values))
};

}  // namespace OrvixUtils
