#pragma once

#include <string>

namespace greenmoot {

// How long a request may take: a dead or slow server must never hold the game.
struct HttpLimits {
  long connectMillis = 3000;
  long totalMillis = 6000;
  std::size_t maxBody = 64 * 1024;  // a longer reply is cut off and counts as failed
};

// What came back: `ok` when a reply arrived in full (any HTTP status); `error` says why not.
struct HttpReply {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

// A GET of an http:// or https:// address (certificates checked), blocking the calling
// thread for at most the total limit. Safe to call from a worker thread.
HttpReply httpGet(const std::string& url, const HttpLimits& limits = {});

}  // namespace greenmoot
