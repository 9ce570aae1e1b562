#pragma once
// The command line of trelvane-config-server:
//   --port N --appdata FILE (--store STORE | --db FILE) [--bind ADDR]
//   [--max-age SECONDS] [--per-address N] [--cors-origin ORIGIN]
#include <optional>
#include <string>
#include <vector>

namespace configserver {

struct ServerOptions {
  int port = -1;  // 0: any free port (the one taken is printed)
  std::string appdataFile;
  // What OpenRegistrationStore takes: "sqlite:PATH" or a PostgreSQL URI
  // (--db FILE gives "sqlite:FILE").
  std::string store;
  std::string bindAddress = "127.0.0.1";
  // The one web origin ("http://127.0.0.1:8080") whose pages may read the answers;
  // empty: none (the desktop game needs no CORS).
  std::string corsOrigin;
  int maxAge = 60;       // Cache-Control max-age of the answer, seconds
  int perAddress = 128;  // connections one client address may hold; 0: no cap

  // nullopt with error saying which option is wrong and how.
  static std::optional<ServerOptions> Parse(const std::vector<std::string>& args,
                                            std::string& error);
  static const char* Usage();
};

}  // namespace configserver
