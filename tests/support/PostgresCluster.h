#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "support/FreePort.h"

namespace greenmoot::test {

// A throwaway PostgreSQL server for tests and benchmarks: its own cluster in a scratch
// folder, listening on 127.0.0.1 at a free port with its socket in that folder, stopped and
// removed with the object. PostgreSQL refuses to run as root, so as root (CI) the programs
// run as the unprivileged "postgres" user that Debian's package creates.
class PostgresCluster final {
 public:
  enum class Durability {
    Fast,     // no fsync: tests, whose data die with them
    Durable,  // PostgreSQL's defaults: benchmarks
  };

  explicit PostgresCluster(Durability durability = Durability::Fast) {
    bin_ = findPrograms();
    if (bin_.empty()) {
      problem_ = "PostgreSQL's server programs are not installed (/usr/lib/postgresql/*/bin)";
      return;
    }
    char pattern[] = "/tmp/greenmoot-pg-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) {
      problem_ = "cannot make a scratch folder";
      return;
    }
    folder_ = made;
    if (geteuid() == 0) {
      const passwd* user = getpwnam("postgres");
      if (user == nullptr || chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) {
        problem_ = "running as root needs the 'postgres' user to own the cluster";
        return;
      }
      asUser_ = "runuser -u postgres -- ";
    }
    if (!run(program("initdb") + " -D " + data() + " -A trust -U postgres -E UTF8" +
             " --locale=C --no-sync --no-instructions > " + file("initdb.log") + " 2>&1")) {
      problem_ = "initdb failed: " + readFile("initdb.log");
      return;
    }
    const std::string settings = durability == Durability::Fast
                                     ? " -c fsync=off -c synchronous_commit=off"
                                       " -c full_page_writes=off"
                                     : "";
    for (int attempt = 0; attempt < 3 && url_.empty(); ++attempt) {
      const int port = freeLoopbackPort();
      if (run(program("pg_ctl") + " -D " + data() + " -l " + file("server.log") +
              " -w -t 30 -o \"-c listen_addresses=127.0.0.1 -p " + std::to_string(port) + " -k " +
              folder_.string() + " -c max_connections=40" + settings + "\" start > " +
              file("pg_ctl.log") + " 2>&1")) {
        port_ = port;
        url_ = "postgresql://postgres@127.0.0.1:" + std::to_string(port) + "/postgres";
      }
    }
    if (url_.empty()) {
      problem_ = "the server did not start: " + readFile("server.log");
    }
  }

  ~PostgresCluster() {
    if (!url_.empty()) {
      run(program("pg_ctl") + " -D " + data() + " -m fast -w stop > /dev/null 2>&1");
    }
    if (!folder_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(folder_, ignored);
    }
  }
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // Empty when the cluster is not running; problem() says why.
  const std::string& url() const { return url_; }
  const std::string& problem() const { return problem_; }
  // True when PostgreSQL is not installed at all (as opposed to failing to start).
  bool missing() const { return bin_.empty(); }

  // A new empty database; its URL, or "" when it could not be made.
  std::string freshDatabase() {
    const std::string name = "db" + std::to_string(++databases_);
    // A client program: no need to be the postgres user. file_copy is the quicker way here.
    if (!run((bin_ / "createdb").string() + " -S file_copy -h 127.0.0.1 -p " +
             std::to_string(port_) + " -U postgres " + name + " > /dev/null 2>&1")) {
      return "";
    }
    return "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/" + name;
  }

 private:
  static std::filesystem::path findPrograms() {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
      const std::filesystem::path bin = version.path() / "bin";
      if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl")) {
        found.push_back(bin);
      }
    }
    std::sort(found.begin(), found.end());
    return found.empty() ? std::filesystem::path() : found.back();
  }

  std::string program(const std::string& name) const { return asUser_ + (bin_ / name).string(); }
  std::string data() const { return (folder_ / "data").string(); }
  std::string file(const std::string& name) const { return (folder_ / name).string(); }
  std::string readFile(const std::string& name) const {
    std::ifstream in(folder_ / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool run(const std::string& command) const {
    // From inside the cluster's folder: the postgres user may not be allowed into the
    // folder the test runs in (a checkout under /root). The log files are written by the
    // shell as whoever runs the test, which is fine for root too.
    const std::string inFolder = "cd '" + folder_.string() + "' && " + command;
    return std::system(inFolder.c_str()) == 0;
  }

  std::filesystem::path bin_;
  std::filesystem::path folder_;
  std::string asUser_;
  std::string url_;
  std::string problem_;
  int port_ = 0;
  int databases_ = 0;
};

}  // namespace greenmoot::test
