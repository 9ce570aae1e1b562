#include "tools/config-server/RegistrationStore.h"

#include "tools/config-server/PostgresRegistrationStore.h"
#include "tools/config-server/SqliteRegistrationStore.h"

namespace configserver {

std::unique_ptr<RegistrationStore> OpenRegistrationStore(const std::string& spec) {
  for (const char* scheme : {"postgresql://", "postgres://"}) {
    if (spec.rfind(scheme, 0) == 0) return std::make_unique<PostgresRegistrationStore>(spec);
  }
  const std::string sqlite = "sqlite:";
  if (spec.rfind(sqlite, 0) == 0) {
    return std::make_unique<SqliteRegistrationStore>(spec.substr(sqlite.size()));
  }
  return std::make_unique<SqliteRegistrationStore>(spec);
}

}  // namespace configserver
