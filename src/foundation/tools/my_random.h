#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "foundation/singleton/singleton.h"

namespace OrvixUtils {

/// Picks, weights and shuffles from one shared stream. A pick from an empty list is `T{}`.
class MyRandom : public Singleton<MyRandom> {
 public:
  static void SetSeed(int seed);
  static void ResetSeed();

  /// Seeds with 1000 and logs ten draws.
  static void Test();

  /// In [min, max); `min` when they are equal. Throws when `max` is below `min`.
  static int Range(int min, int max);
  static float Range(float min, float max);
  static bool Bool();

  /// Distinct non-zero values of [min, max). Throws when the range holds fewer than `size`.
  static std::vector<int> GetNoRepeatIdList(int size, int min, int max);

  /// Digits and letters, without the two that look like a zero.
  static std::string String(int length);

  /// An index by weight among the first `limit` (all when 0); -1 when they weigh nothing.
  static int WeightIndex(const std::vector<int>& weights, int limit = 0);

  /// Random parts that add up to `sum`.
  static std::vector<int> SplitInt(int sum, int pieces);
  static std::vector<float> SplitFloat(float sum, int pieces);

  static Vec2 Circle2D(float radius) { return Circle2D(0, radius); }
  static Vec2 Circle2D(float rMin, float rMax);
  static Vec2 RectCenter2D(float width, float height);

  /// In the ground plane when `direction` is straight up or down, else in the screen's plane.
  static Vec3 Circle3D(float rMin, float rMax, Vec3 direction);

  template <class T>
  static T List(const std::vector<T>& list) {
    if (list.empty()) return {};
    return list[list.size() == 1 ? 0 : Range(0, Count(list))];
  }

  template <class T>
  static T Array(const std::vector<T>& array) {
    return List(array);
  }

  /// Up to `count` distinct elements, in the order drawn.
  template <class T>
  static std::vector<T> ListMult(std::vector<T> list, int count) {
    if (list.size() < 2) return list;
    std::vector<T> drawn;
    while (Count(drawn) < count && !list.empty()) drawn.push_back(TakeAt(list, Range(0, Count(list))));
    return drawn;
  }

  template <class T>
  static T ListWeight(const std::vector<T>& list, const std::vector<int>& weights) {
    if (list.empty()) return {};
    return list[list.size() == 1 ? 0 : WeightIndexOrLast(weights, Count(list))];
  }

  /// As `ListMult`, by weight; elements of weight 100 are taken first.
  template <class T>
  static std::vector<T> ListMultWeight(std::vector<T> list, std::vector<int> weights, int count) {
    if (list.size() < 2) return list;
    weights.resize(list.size());
    std::vector<T> drawn;
    while (Count(drawn) < count && !list.empty()) {
      int index = std::find(weights.begin(), weights.end(), certainWeight) - weights.begin();
      if (index == Count(list)) index = WeightIndexOrLast(weights, Count(list));
      TakeAt(weights, index);
      drawn.push_back(TakeAt(list, index));
    }
    return drawn;
  }

  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& list) {
    return ListMult(list, Count(list));
  }

  template <class T>
  static void ShuffleSelf(std::vector<T>& list) {
    list = Shuffle(list);
  }

 private:
  static constexpr int certainWeight = 100;

  static int WeightIndexOrLast(const std::vector<int>& weights, int count);
  static int Count(const auto& list) { return static_cast<int>(list.size()); }

  template <class T>
  static T TakeAt(std::vector<T>& list, int index) {
    T element = std::move(list[index]);
    list.erase(list.begin() + index);
    return element;
  }

  RandomStream random;
};

}  // namespace OrvixUtils
