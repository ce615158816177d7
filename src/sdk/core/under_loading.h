#pragma once

#include <exception>
#include <string>

#include "sdk/client/i_http_wrapper.h"

/// What the loading overlay does when it gives up on its own, done at once: it closes and, unless
/// `failureToast` is empty, shows the toast of that key. The error goes to the log. Main thread only.
void GiveUpLoading(const std::exception& error, const std::string& failureToast);

/// The same for a request that brought no answer (the server could not be reached, or no login brought a
/// token): while the overlay still stands, nobody has told the player yet, so it closes with the toast.
void GiveUpLoadingWithoutAnswer(const std::string& failureToast);

/// The answer to a request that the loading overlay stands over. One that cannot be read counts as none,
/// and ends the wait at once rather than after the overlay's half minute; a request that brought no answer
/// says so too. Main thread only.
template <class Response>
Reply<Response> UnderLoading(Reply<Response> reply, std::string failureToast = "adErr") {
  std::optional<Response> answer;
  try {
    answer = co_await reply;
  } catch (const std::exception& error) {
    GiveUpLoading(error, failureToast);
    co_return std::nullopt;
  }
  if (!answer) GiveUpLoadingWithoutAnswer(failureToast);
  co_return answer;
}
