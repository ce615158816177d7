#pragma once

#include <algorithm>

#include "engine/scene/component.h"

struct IUIIndex {
  virtual ~IUIIndex() = default;
  virtual int index() const = 0;
  virtual void SetIndex(int index) = 0;
};

/// Into 0 to `last`; 0 when `last` is negative.
inline int ClampIndex(int index, int last) { return std::max(std::min(index, last), 0); }

/// The entry nearest to `index`; a default value for an empty list.
template <class List>
typename List::value_type ClampedEntry(const List& list, int index) {
  return list.empty() ? typename List::value_type{} : list[ClampIndex(index, std::ssize(list) - 1)];
}

/// A component that draws its object from one index.
class IndexWidget : public Component, public IUIIndex {
 public:
  /// Set directly, it draws nothing.
  int _index = 0;

  int index() const override { return _index; }

  /// Clamps, and redraws also when the index stays the same.
  void SetIndex(int index) override {
    const int last = LastIndex();
    index = ClampIndex(index, last);
    if (last >= 0) Draw(index);
    _index = index;
  }

 protected:
  /// Negative when there is nothing to show.
  virtual int LastIndex() const = 0;
  virtual void Draw(int index) = 0;
};
