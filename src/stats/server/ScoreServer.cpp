#include "stats/server/ScoreServer.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <httplib.h>
#include <optional>

#include "stats/ScoreProtocol.h"
#include "stats/server/LeaderboardPage.h"
#include "stats/server/RateLimiter.h"
#include "stats/server/ScoreService.h"

namespace greenmoot {
namespace {

constexpr const char* kReplyType = "text/plain; charset=iso-8859-1";  // names are Latin-1
constexpr const char* kPageType = "text/html; charset=utf-8";

// Requests are handled from start to end on one worker thread, so the start time can wait
// there for the log line.
thread_local std::optional<std::chrono::steady_clock::time_point> requestStart;

std::string utcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Text fit for one log line: no control characters, not too long.
std::string printable(std::string_view text, std::size_t limit) {
  std::string line(text.substr(0, limit));
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      c = ' ';
    }
  }
  while (!line.empty() && line.back() == ' ') {
    line.pop_back();
  }
  return line.empty() ? "-" : line;
}

void refuse(httplib::Response& response, int status, std::string_view reason) {
  response.status = status;
  response.set_content(scoreRefusal(reason), kReplyType);
}

}  // namespace

class ScoreServer::Impl {
 public:
  Impl(ScoreStore& store, ScoreServerOptions options, RequestLog log)
      : options_(std::move(options)),
        log_(std::move(log)),
        service_(store),
        page_(store),
        limiter_(options_.ratePerMinute, options_.burst) {
    const std::size_t threads = options_.threads == 0 ? 1 : options_.threads;
    http_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_.set_payload_max_length(options_.maxBodyBytes);
    // SO_REUSEADDR only: the library's default also sets SO_REUSEPORT, which would let a
    // second server share the port and take half the requests instead of failing to start.
    http_.set_socket_options([](socket_t sock) {
      int yes = 1;
      setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http_.set_keep_alive_timeout(2);
    http_.set_read_timeout(5);
    http_.set_write_timeout(5);
    http_.set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
          return screen(request, response);
        });
    http_.Get(kScorePath, [this](const httplib::Request& request, httplib::Response& response) {
      exchange(request, response);
    });
    http_.Get("/", [this](const httplib::Request& request, httplib::Response& response) {
      try {
        response.set_content(page_.render(request.get_param_value("name")), kPageType);
      } catch (const ScoreStoreError& e) {
        note_ = e.what();
        refuse(response, 503, "scores are resting, try again later");
      }
      securePage(response);
    });
    http_.Get("/leaderboard.css", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(LeaderboardPage::styleSheet()), "text/css; charset=utf-8");
      response.set_header("Cache-Control", "max-age=3600");
    });
    // Every refusal, the library's own ones (404, 414, 413, 400) included, reads as failure.
    http_.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request&, httplib::Response& response) {
          if (!response.body.empty()) {
            return httplib::Server::HandlerResponse::Unhandled;
          }
          response.set_content(
              scoreRefusal(response.status == 404 ? "no such page" : "bad request"), kReplyType);
          return httplib::Server::HandlerResponse::Handled;
        }));
    http_.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
      writeLog(request, response);
    });
  }

  int bind() {
    if (options_.port == 0) {
      return http_.bind_to_any_port(options_.bind);
    }
    return http_.bind_to_port(options_.bind, options_.port) ? options_.port : -1;
  }
  void run() { http_.listen_after_bind(); }
  void stop() { http_.stop(); }

 private:
  // Everything a request must pass before any handler or store sees it.
  httplib::Server::HandlerResponse screen(const httplib::Request& request,
                                          httplib::Response& response) {
    requestStart = std::chrono::steady_clock::now();
    using Result = httplib::Server::HandlerResponse;
    if (request.target.size() > options_.maxTargetBytes) {
      refuse(response, 414, "request too long");
      return Result::Handled;
    }
    if (!limiter_.allow(clientAddress(request))) {
      refuse(response, 429, "too many requests, slow down");
      response.set_header("Retry-After", "30");
      return Result::Handled;
    }
    // HEAD reads pages; on the exchange it would store a player, so only GET does that.
    const bool head = request.method == "HEAD" && request.path != kScorePath;
    if (request.method != "GET" && !head) {
      refuse(response, 405, "only GET is served here");
      response.set_header("Allow", "GET, HEAD");
      response.set_header("Connection", "close");  // any body stays unread
      return Result::Handled;
    }
    return Result::Unhandled;
  }

  void exchange(const httplib::Request& request, httplib::Response& response) {
    // The raw query, not the library's reading of it, which drops repeated pairs.
    const std::size_t mark = request.target.find('?');
    const std::optional<QueryFields> fields =
        parseQuery(mark == std::string::npos ? std::string_view()
                                             : std::string_view(request.target).substr(mark + 1));
    if (!fields) {
      refuse(response, 400, "bad percent escape");
      return;
    }
    ServiceReply reply = service_.exchange(*fields);
    note_ = std::move(reply.logNote);
    response.status = reply.status;
    response.set_content(std::move(reply.body), kReplyType);
    response.set_header("Cache-Control", "no-store");
  }

  // Who sent the request. Behind a reverse proxy every request comes from the proxy, which
  // names the real client last in X-Forwarded-For; only a proxy on this machine is believed.
  std::string clientAddress(const httplib::Request& request) const {
    const bool fromHere = request.remote_addr == "127.0.0.1" || request.remote_addr == "::1";
    if (!options_.behindProxy || !fromHere || !request.has_header("X-Forwarded-For")) {
      return request.remote_addr;
    }
    const std::string forwarded = request.get_header_value("X-Forwarded-For");
    const std::size_t comma = forwarded.rfind(',');
    std::string last = forwarded.substr(comma == std::string::npos ? 0 : comma + 1);
    std::erase(last, ' ');
    return last.empty() ? request.remote_addr : last.substr(0, 64);
  }

  static void securePage(httplib::Response& response) {
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'self'; form-action 'self'; "
                        "base-uri 'none'; frame-ancestors 'none'");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Cache-Control", "no-cache");
  }

  void writeLog(const httplib::Request& request, const httplib::Response& response) {
    if (!log_) {
      return;
    }
    std::string took = "-";
    if (requestStart) {
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                  *requestStart)
                            .count();
      char text[32];
      std::snprintf(text, sizeof text, "%.2fms", ms);
      took = text;
    }
    // The path only: the query holds the player's name and digest.
    std::string line = utcNow() + ' ' + printable(clientAddress(request), 64) + ' ' +
                       printable(request.method, 10) + ' ' + printable(request.path, 120) + ' ' +
                       std::to_string(response.status) + ' ' + took;
    if (!note_.empty()) {
      line += " (" + printable(note_, 300) + ')';
    }
    log_(line);
    requestStart.reset();
    note_.clear();
  }

  ScoreServerOptions options_;
  RequestLog log_;
  ScoreService service_;
  LeaderboardPage page_;
  RateLimiter limiter_;
  httplib::Server http_;
  static thread_local std::string note_;  // a store failure, for this request's log line
};

thread_local std::string ScoreServer::Impl::note_;

ScoreServer::ScoreServer(ScoreStore& store, ScoreServerOptions options, RequestLog log)
    : impl_(std::make_unique<Impl>(store, std::move(options), std::move(log))) {}

ScoreServer::~ScoreServer() = default;

int ScoreServer::bind() { return impl_->bind(); }
void ScoreServer::run() { impl_->run(); }
void ScoreServer::stop() { impl_->stop(); }

}  // namespace greenmoot
