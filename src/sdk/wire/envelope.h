#pragma once

#include "engine/data/record.h"

// The records of this folder travel to and from the reward server. Their field names, odd ones included,
// are its keys, and their order and types are fixed by it.

/// A message for the player.
struct notice {
  std::string msg;
  std::string type;
};
BOOST_DESCRIBE_STRUCT(notice, (), (msg, type))

/// What every answer carries.
struct PublicResponseData {
  /// One of `AnswerCode`, or any other text for a failure.
  std::string code;
  std::string msg;
  std::string uid;
  /// The server's time.
  std::int64_t st = 0;
  ::notice notice;
};
BOOST_DESCRIBE_STRUCT(PublicResponseData, (), (code, msg, uid, st, notice))

template <class Data>
struct ResponseOf : PublicResponseData {
  std::optional<Data> data;

  BOOST_DESCRIBE_CLASS(ResponseOf, (PublicResponseData), (data), (), ())
};

namespace AnswerCode {
inline constexpr const char* success = "2000";
inline constexpr const char* loginAgain = "4001";
inline constexpr const char* banned = "4100";
}  // namespace AnswerCode
