/*
 * Performs one blocking HTTP GET with libcurl. A write callback collects the body into the reply
 * and stops the transfer once the body would pass the size limit.
 */
#include "platform/HttpClient.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>

namespace greenmoot {
namespace {

constexpr const char* kAgent = "GameWebBrowser";

// Shared by httpGet and collect for one transfer. tooLong tells a stop for size apart from other
// failures.
struct Collected {
  std::string* body;
  std::size_t limit;
  bool tooLong = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* collected = static_cast<Collected*>(user);
  const std::size_t bytes = size * count;
  // With a limit of 65536 and 65000 bytes held, a 1000-byte chunk stops the transfer, even though
  // part of it would fit.
  if (collected->body->size() + bytes > collected->limit) {
    collected->tooLong = true;
    return 0;  // stops the transfer
  }
  collected->body->append(data, bytes);
  return bytes;
}

void initialiseOnce() {
  static std::once_flag once;
  // curl_global_init is not thread-safe, so only the first call from any thread runs it.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpReply httpGet(const std::string& url, const HttpLimits& limits) {
  initialiseOnce();
  HttpReply reply;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                 &curl_easy_cleanup);
  if (!curl) {
    reply.error = "the HTTP library could not start";
    return reply;
  }
  Collected collected{&reply.body, limits.maxBody};
  char message[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_USERAGENT, kAgent);
  curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMillis);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits.totalMillis);
  // Worker threads must not get signals for timeouts.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Redirects are not followed, so a 3xx reply comes back as ok with its own status.
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &collect);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &collected);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, message);
  const CURLcode result = curl_easy_perform(handle);
  if (result != CURLE_OK) {
    reply.error = collected.tooLong ? "the reply is too long"
                                    : (message[0] != '\0' ? message : curl_easy_strerror(result));
    // This way a partial body is never returned along with an error.
    reply.body.clear();
    return reply;
  }
  // Any status counts as ok, so callers must read status to tell 200 from 404.
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply.status);
  reply.ok = true;
  return reply;
}

}  // namespace greenmoot
