// A throw-away PostgreSQL server for the store tests: initdb and pg_ctl in a temporary folder, a Unix
// socket there and no TCP port; stopped and deleted at the end. Absent server programs give the reason
// instead.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <libpq-fe.h>

namespace store_test {

class PostgresTestServer {
 public:
  // Starts it on first use; empty() when it could not start (reason() says why).
  static PostgresTestServer& Get() {
    static PostgresTestServer server;
    return server;
  }
  bool running() const { return running_; }
  const std::string& reason() const { return reason_; }
  // A new empty database on the server, by its connection string.
  std::string NewDatabase() {
    const std::string name = "store_test_" + std::to_string(++databases_);
    PGconn* conn = PQconnectdb(Connection("postgres").c_str());
    PQclear(PQexec(conn, ("CREATE DATABASE " + name).c_str()));
    PQfinish(conn);
    return Connection(name);
  }

  ~PostgresTestServer() {
    if (running_) Run(Bin("pg_ctl") + " -D " + dir_ + "/data -m immediate stop > /dev/null 2>&1");
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

 private:
  PostgresTestServer() {
    for (const char* version : {"17", "16", "15", "14", "13"}) {
      const std::string bin = std::string("/usr/lib/postgresql/") + version + "/bin";
      if (std::filesystem::exists(bin + "/initdb")) {
        bin_ = bin;
        break;
      }
    }
    if (bin_.empty()) {
      reason_ = "the PostgreSQL server programs (initdb, pg_ctl) are not installed";
      return;
    }
    std::string tmpl = "/tmp/store-pg-XXXXXX";
    dir_ = mkdtemp(tmpl.data());
    // The server refuses to run as root: it runs as the postgres user then.
    if (geteuid() == 0) {
      as_ = "runuser -u postgres -- ";
      Run("chown postgres " + dir_);
    }
    if (Run(Bin("initdb") + " -D " + dir_ + "/data -A trust -U teashop > " + dir_ + "/initdb.log 2>&1") != 0) {
      reason_ = "initdb failed (see " + dir_ + "/initdb.log)";
      return;
    }
    const std::string options = "-c listen_addresses='' -k " + dir_ + " -p 5439";
    if (Run(Bin("pg_ctl") + " -D " + dir_ + "/data -o \"" + options + "\" -l " + dir_ + "/server.log -w start > /dev/null 2>&1") != 0) {
      reason_ = "pg_ctl could not start the server (see " + dir_ + "/server.log)";
      return;
    }
    running_ = true;
  }
  std::string Bin(const std::string& program) const { return as_ + bin_ + "/" + program; }
  std::string Connection(const std::string& db) const {
    return "postgresql:///" + db + "?host=" + dir_ + "&port=5439&user=teashop";
  }
  static int Run(const std::string& command) { return std::system(command.c_str()); }

  std::string bin_;
  std::string dir_;
  std::string as_;
  std::string reason_;
  bool running_ = false;
  int databases_ = 0;
};

}  // namespace store_test
