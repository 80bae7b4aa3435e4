/*
 * Runs an httplib server on its own thread, on a loopback port picked at bind time, serving one
 * path. The test sets the reply with answer and reads back the request count and the last query's
 * fields. A mutex guards all of these because the handler runs on the server thread.
 */
#pragma once

#include <chrono>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace greenmoot::test {

// A stand-in for the score service on a free loopback port: it answers every GET of the
// score path with the reply the test sets, after an optional delay, and keeps the last
// query's decoded fields.
class FakeScoreServer {
 public:
  FakeScoreServer() {
    server_.Get("/scoresGM.php",
                [this](const httplib::Request& request, httplib::Response& response) {
                  std::string body;
                  int status = 200;
                  std::chrono::milliseconds delay{};
                  {
                    const std::lock_guard lock(mutex_);
                    // Cleared on every request, so fields holds only the last query.
                    fields_.clear();
                    for (const auto& [name, value] : request.params) {
                      fields_[name] = value;
                    }
                    ++requests_;
                    body = body_;
                    status = status_;
                    delay = delay_;
                  }
                  // Reply settings were copied under the lock and the delay is slept outside it,
                  // so a slow reply doesn't block answer, fields or requests.
                  std::this_thread::sleep_for(delay);
                  response.status = status;
                  response.set_content(body, "text/plain");
                });
    // Binds to any free loopback port and keeps its number for address.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits until the listening thread runs, so no request can come before the server listens.
    while (!server_.is_running()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // stop makes listen return, and join waits for the thread before the members go.
  ~FakeScoreServer() {
    server_.stop();
    thread_.join();
  }

  void answer(std::string body, int status = 200,
              std::chrono::milliseconds delay = std::chrono::milliseconds{0}) {
    const std::lock_guard lock(mutex_);
    body_ = std::move(body);
    status_ = status;
    delay_ = delay;
  }
  std::string address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/scoresGM.php";
  }
  std::map<std::string, std::string> fields() const {
    const std::lock_guard lock(mutex_);
    return fields_;
  }
  int requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  // Until answer is called, every request gets this error line.
  std::string body_ = ";error: nothing set\n";
  int status_ = 200;
  std::chrono::milliseconds delay_{0};
  std::map<std::string, std::string> fields_;
  int requests_ = 0;
};

}  // namespace greenmoot::test
