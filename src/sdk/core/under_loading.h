#pragma once

#include <exception>
#include <string>

#include "sdk/client/i_http_wrapper.h"

/// What the loading overlay does when it gives up on its own, done at once: it closes and, unless
/// `failureToast` is empty, shows the toast of that key. The error goes to the log. Main thread only.
void GiveUpLoading(const std::exception& error, const std::string& failureToast);

/// The same for a request that was never sent, since no login brought a token: while the overlay still
/// stands, it closes with the toast.
void GiveUpLoadingWithoutToken(const std::string& failureToast);

/// The answer to a request that the loading overlay stands over. One that cannot be read counts as none,
/// and ends the wait at once rather than after the overlay's half minute; so does a request that no token
/// could be had for. Main thread only.
template <class Response>
Reply<Response> UnderLoading(Reply<Response> reply, std::string failureToast = "adErr") {
  std::optional<Response> answer;
  try {
    answer = co_await reply;
  } catch (const std::exception& error) {
    GiveUpLoading(error, failureToast);
    co_return std::nullopt;
  }
  if (!answer) GiveUpLoadingWithoutToken(failureToast);
  co_return answer;
}
