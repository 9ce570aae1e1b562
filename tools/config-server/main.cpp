// trelvane-config-server: serves the game's advert configuration and stores its
// registrations until SIGINT or SIGTERM. Then it stops accepting, gives the
// requests under way up to 4 s to be answered, and exits 0.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/config-server/ConfigServer.h"
#include "tools/config-server/ServerOptions.h"

namespace {

// Within the 5 s a service manager is told a stop takes.
constexpr std::chrono::milliseconds kStopGrace{4000};

// Every connection is a descriptor: take all the system allows.
void RaiseDescriptorLimit() {
  rlimit l{};
  if (getrlimit(RLIMIT_NOFILE, &l) == 0 && l.rlim_cur < l.rlim_max) {
    l.rlim_cur = l.rlim_max;
    setrlimit(RLIMIT_NOFILE, &l);
  }
}

}  // namespace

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
  std::signal(SIGPIPE, SIG_IGN);
  RaiseDescriptorLimit();
  try {
    configserver::ConfigServer server(options->store);
    server.LoadAppDataFile(options->appdataFile);
    server.SetCorsOrigin(options->corsOrigin);
    server.SetCacheMaxAge(options->maxAge);
    configserver::HttpLimits limits;
    limits.connectionsPerAddress = options->perAddress;
    server.SetLimits(limits);
    server.Start(options->bindAddress, options->port);
    std::printf("trelvane-config-server listening on %s\n", server.BaseUrl().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop(kStopGrace);
    const int stored = server.RegistrationCount();
    if (stored >= 0) {
      std::printf("trelvane-config-server stopped (%d registrations stored)\n", stored);
    } else {
      std::printf("trelvane-config-server stopped (the store could not be counted)\n");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "trelvane-config-server: %s\n", e.what());
    return 1;
  }
  return 0;
}
