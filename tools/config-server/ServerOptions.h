#pragma once
// The command line of trelvane-config-server:
//   --port N --appdata FILE --db FILE [--bind ADDR]
#include <optional>
#include <string>
#include <vector>

namespace configserver {

struct ServerOptions {
  int port = -1;  // 0: any free port (the one taken is printed)
  std::string appdataFile;
  std::string dbFile;
  std::string bindAddress = "127.0.0.1";

  // nullopt with error saying which option is wrong and how.
  static std::optional<ServerOptions> Parse(const std::vector<std::string>& args,
                                            std::string& error);
  static const char* Usage();
};

}  // namespace configserver
