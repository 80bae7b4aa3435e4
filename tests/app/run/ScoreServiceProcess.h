/*
 * Starts the score service binary as a child process on a loopback port, waits up to ten seconds
 * for it to accept connections, and ends it with SIGTERM through stop() or the destructor. The
 * port comes from binding a probe socket to port 0. The constructor and running() use the same
 * connect probe, and address() builds its URL from that port. stop() reaps the child and clears
 * pid_, so the destructor's later call returns -1 without signalling again.
 */
#pragma once

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace greenmoot::test {

// A port on the loopback address that nothing listens on right now.
inline int freeLoopbackPort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick an unused port, which getsockname then reads back into address.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return ntohs(address.sin_port);
}

inline bool acceptsConnections(int port) {
  const int client = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  const bool connected =
      ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(client);
  return connected;
}

// Our score service as its own process on a free loopback port with its own SQLite file;
// stopped with SIGTERM, as a service manager stops it.
class ScoreServiceProcess {
 public:
  ScoreServiceProcess(const std::filesystem::path& database, const std::filesystem::path& log)
      : port_(freeLoopbackPort()) {
    const std::string binary = GREENMOOT_SCORES_BINARY;
    std::vector<std::string> arguments = {
        binary, "--bind", "127.0.0.1", "--port", std::to_string(port_), "--db", database.string()};
    // argv points into the strings held by arguments, so arguments must outlive the spawn call;
    // the trailing nullptr ends the list.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2, the child's standard error, goes to the log file, which is emptied at each
    // start.
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // On a spawn failure pid_ becomes -1, which skips the wait loop, makes running() false and
    // makes stop() return -1.
    if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls every 20 ms until the port answers or ten seconds pass; a service that never listens
    // still leaves a constructed object, with running() false.
    while (pid_ > 0 && !acceptsConnections(port_) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~ScoreServiceProcess() { stop(); }

  bool running() const { return pid_ > 0 && acceptsConnections(port_); }
  std::string address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/scoresGM.php";
  }
  // Stops it; its exit status, or -1 when it did not end by itself.
  int stop() {
    if (pid_ <= 0) {
      return -1;
    }
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Cleared so a later stop, such as the destructor's, neither signals nor waits again.
    pid_ = -1;
    // A child ended by the signal itself, rather than exiting, yields -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  int port_;
  pid_t pid_ = -1;
};

}  // namespace greenmoot::test
