/*
 * Picks the store's back end by the prefix of its address and returns it behind the common
 * interface.
 */
#include "tools/config-server/RegistrationStore.h"

#include "tools/config-server/PostgresRegistrationStore.h"
#include "tools/config-server/SqliteRegistrationStore.h"

namespace configserver {

std::unique_ptr<RegistrationStore> OpenRegistrationStore(const std::string& address) {
  for (const char* scheme : {"postgresql://", "postgres://"}) {
    if (address.rfind(scheme, 0) == 0) return std::make_unique<PostgresRegistrationStore>(address);
  }
  const std::string sqlite = "sqlite:";
  // rfind from position 0 is a prefix test. The prefix is cut off, so "sqlite:a.db" opens a.db.
  if (address.rfind(sqlite, 0) == 0) {
    return std::make_unique<SqliteRegistrationStore>(address.substr(sqlite.size()));
  }
  return std::make_unique<SqliteRegistrationStore>(address);
}

}  // namespace configserver
