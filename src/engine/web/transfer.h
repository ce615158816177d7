#pragma once

#include "engine/web/web.h"

struct curl_slist;

/// One exchange with one server, begun on construction and abandoned on destruction. For the engine's own
/// use; main thread only.
class Transfer {
 public:
  explicit Transfer(const WebRequest& request);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  /// Does what the sockets allow without waiting. True once this transfer is done.
  bool Poll();
  bool IsDone() const { return done; }

  WebResponse TakeResponse() { return std::move(response); }

  /// Where the answer redirects to; else empty.
  const std::string& Location() const { return location; }

  static int Count();
  static void WaitForAll(double seconds);

 private:
  /// Gives the number of transfers that are not done.
  static int WorkAll();
  static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);

  void Configure(const WebRequest& request);
  void AddHeader(const std::string& line);
  void Finish(int result);

  void* handle = nullptr;
  curl_slist* headers = nullptr;
  std::size_t largestAnswer;
  bool done = false;
  WebResponse response;
  std::string location;
};
