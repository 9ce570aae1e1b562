// trelvane-config-server: serves the game's advert configuration and stores its
// registrations until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/config-server/ConfigServer.h"
#include "tools/config-server/ServerOptions.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options =
      configserver::ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "trelvane-config-server: %s\n%s", error.c_str(),
                 configserver::ServerOptions::Usage());
    return 2;
  }
  // The signals are taken by sigwait below, so they are blocked before any
  // thread starts (threads inherit the mask).
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  try {
    configserver::ConfigServer server(options->dbFile);
    server.LoadAppDataFile(options->appdataFile);
    server.SetCorsOrigin(options->corsOrigin);
    server.Start(options->bindAddress, options->port);
    std::printf("trelvane-config-server listening on %s\n", server.BaseUrl().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    std::printf("trelvane-config-server stopped (%d registrations stored)\n",
                server.RegistrationCount());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "trelvane-config-server: %s\n", e.what());
    return 1;
  }
  return 0;
}
