#pragma once

#include <exception>
#include <string>

#include "sdk/client/i_http_wrapper.h"
#include "sdk/core/os_game_manager.h"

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

/// The same for a request that the player's press makes: when the answer says that the server has forgotten
/// the token, the overlay stands on while the renewal that this starts brings a new one, and `ask` runs once
/// more, so that the press is not lost. Main thread only.
template <class Response>
Reply<Response> UnderLoadingRenewing(std::function<Reply<Response>()> ask,
                                     std::string failureToast = "adErr") {
  auto answer = co_await UnderLoading(ask(), failureToast);
  if (!answer || answer->code != AnswerCode::loginAgain) co_return answer;
  OSGameManager::I->HandlePublicResponse(answer, true);
  // The request waits for the renewal's token, or ends without an answer when none comes.
  OSGameManager::I->OpenLoading();
  co_return co_await UnderLoading(ask(), failureToast);
}
