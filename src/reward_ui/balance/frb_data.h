#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/data/record.h"

// The records of the "$" balance, which exists only on the device.

/// The size of a gain.
enum class E_FRBTrendValue { Big, Normal, Small, Custom };
BOOST_DESCRIBE_ENUM(E_FRBTrendValue, Big, Normal, Small, Custom)

/// The numbers in the `easing` fields.
enum class E_FRBTrendEasing { Linear, SineOut, QuadOut, CubicOut, CircOut };

enum class E_FRBDataType { Fixed, Trend };

/// One stage's gains, handed out along an eased curve.
struct FRBTrendData {
  std::string key;
  /// Steps to fill the stage, and steps taken.
  float maxTimes = 0;
  float currentTimes = 0;
  int maxValue = 0;
  /// Booked, and promised but not yet booked.
  int currentValue = 0;
  int predeterminedValue = 0;
  int easing = 0;
  /// The steps that a big and a small gain count as.
  float maxRate = 1;
  float minRate = 1;

  int ValueUsed() const { return currentValue + predeterminedValue; }

  /// 0 for `Custom`.
  float StepsOf(E_FRBTrendValue size) const {
    if (size == E_FRBTrendValue::Big) return maxRate;
    if (size == E_FRBTrendValue::Small) return minRate;
    return size == E_FRBTrendValue::Normal ? 1 : 0;
  }
};
BOOST_DESCRIBE_STRUCT(FRBTrendData, (),
                      (key, maxTimes, currentTimes, maxValue, currentValue, predeterminedValue, easing,
                       maxRate, minRate))

/// A table of fixed values, each with a state.
struct FRBFixedData {
  std::string key;
  std::vector<int> itemList;
  std::vector<int> itemStateList;
};
BOOST_DESCRIBE_STRUCT(FRBFixedData, (), (key, itemList, itemStateList))

struct FRBData {
  std::vector<FRBTrendData> trendDatas;
  std::vector<FRBFixedData> fixedDatas;
};
BOOST_DESCRIBE_STRUCT(FRBData, (), (trendDatas, fixedDatas))

struct FRBAccountDataSave {
  int balance = 0;
};
BOOST_DESCRIBE_STRUCT(FRBAccountDataSave, (), (balance))

struct FRBDataSave {
  FRBAccountDataSave accountDataSave;
};

struct RemoteData {
  std::string accountData, fRBData, savingPot, rBData, gameData, taskData, levelData, dotData, timeData;
};

struct DotDataSave {
  int adTimes = 0;
  int savingPotEarning = 0;
};
