/*
 * Runs http exchanges on one shared curl multi handle without blocking the caller. The constructor
 * configures a request and hands it to that handle; `Poll` then drives every transfer at once
 * through `WorkAll`, which calls `Finish` on those that curl reports as done. `Receive` gathers
 * the body in between. A transfer stays attached until its destructor runs, even when it is done.
 */
#include "engine/web/transfer.h"

#include <curl/curl.h>

#include "engine/core/forever.h"
#include "engine/core/log.h"
#include "engine/web/web_address.h"

namespace {

struct Client {
  Client() {
    // Must come before any other use of curl, which holds because handles are made only after
    // `Multi()`.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }

  CURLM* multi;
};

CURLM* Multi() { return Forever<Client>().multi; }

// Counts the `Transfer` objects that exist, finished or not.
int transferCount = 0;

bool IsOneLine(const std::string& text) {
  // The length is given because the set contains a null character, at which a plain literal would
  // end. A null would also cut the header short in `AddHeader`.
  return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
}

}  // namespace

Transfer::Transfer(const WebRequest& request) : largestAnswer(request.largestAnswer) {
  // Comes before the early return, as the destructor counts down in every case.
  ++transferCount;
  const auto address = WebAddress::Parse(request.url);
  if (!address) {
    response.error = "not an http or https address";
    done = true;
    return;
  }
  CURLM* multi = Multi();
  handle = curl_easy_init();
  Configure(request);
  // A proxy is another host, and could not reach this machine's loopback anyway.
  if (address->IsLoopback()) curl_easy_setopt(handle, CURLOPT_PROXY, "");
  if (curl_multi_add_handle(multi, handle) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

Transfer::~Transfer() {
  --transferCount;
  if (!handle) return;
  // An easy handle has to leave the multi handle before it is cleaned up, and the header list must
  // outlive the handle, which only points to it.
  curl_multi_remove_handle(Multi(), handle);
  curl_easy_cleanup(handle);
  curl_slist_free_all(headers);
}

void Transfer::Configure(const WebRequest& request) {
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // Curl keeps this pointer for `WorkAll`, and the next one for `Receive`, so a transfer must
  // never change its address.
  curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Two things would stall a frame: waiting for an abandoned name lookup, and reading the whole bundle of
  // authorities when the system's folder of them gives the one that is needed.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);

  if (request.body) {
    // The size must be set before the copy is made; otherwise curl would measure the body up to
    // its first null character.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
  }
  for (const auto& [name, value] : request.headers) {
    if (IsOneLine(name + value)) {
      AddHeader(fmt::format("{}: {}", name, value));
    } else {
      Log::Warning("A request header holds a line break and is left out.");
    }
  }
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
}

void Transfer::AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

std::size_t Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  // Taking fewer bytes than offered makes curl stop with `CURLE_WRITE_ERROR`, which `Finish`
  // reports as too large. An answer of exactly `largestAnswer` bytes still passes.
  if (transfer.response.body.size() + count > transfer.largestAnswer) return 0;
  transfer.response.body.append(bytes, count);
  return count;
}

void Transfer::Finish(int result) {
  done = true;
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  if (result == CURLE_WRITE_ERROR) {
    response.error = "the answer is too large";
  } else if (result != CURLE_OK) {
    response.error = curl_easy_strerror(static_cast<CURLcode>(result));
  } else if (status / 100 != 2) {
    response.error = fmt::format("HTTP status {}", status);
    const char* target = nullptr;
    curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &target);
    // A redirect is an error here as well, since curl is not told to follow it; `Web::Send` looks
    // at the location first. The text belongs to the handle, hence the copy.
    if (target) location = target;
  }
  if (!response.Succeeded()) response.body.clear();
}

bool Transfer::Poll() {
  // Another transfer's `Poll` may have finished this one already.
  if (!done) WorkAll();
  return done;
}

int Transfer::WorkAll() {
  int running = 0;
  curl_multi_perform(Multi(), &running);
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(Multi(), &queued)) {
    char* self = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &self);
    if (message->msg == CURLMSG_DONE) reinterpret_cast<Transfer*>(self)->Finish(message->data.result);
  }
  return running;
}

int Transfer::Count() { return transferCount; }

void Transfer::WaitForAll(double seconds) {
  using Time = std::chrono::steady_clock;
  const auto end = Time::now() + std::chrono::duration<double>(seconds);
  // Finished transfers still count until their owners destroy them, so the count alone would not
  // end the loop.
  while (transferCount > 0 && WorkAll() > 0) {
    // Rounded up, so that a last fraction of a millisecond waits for 1 and does not spin with a
    // wait of 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Time::now()).count();
    if (left <= 0) return;
    curl_multi_poll(Multi(), nullptr, 0, static_cast<int>(left), nullptr);
  }
}
