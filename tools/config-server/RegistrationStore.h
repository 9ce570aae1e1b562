#pragma once
// Where the registrations are kept. A token is registered once: a form whose
// token_no is stored already changes nothing and counts as stored, so a client
// may send a form again (to this or another instance) when its answer was lost.
// Every store is safe to use from the server's threads at once.
#include <memory>
#include <string>
#include <vector>

#include "tools/config-server/Registration.h"

namespace configserver {

class RegistrationStore {
 public:
  virtual ~RegistrationStore() = default;

  // Stores one registration stamped with the current time, unless its token is
  // stored already. False, with the reason in error, when the store could not
  // be reached or written.
  virtual bool Add(const std::string& name, const std::string& packageName,
                   const std::string& tokenNo, std::string& error) = 0;
  // The registrations stored; -1 when the store cannot be read.
  virtual int Count() = 0;
  // Every registration in the order they arrived (empty when unreadable).
  virtual std::vector<Registration> All() = 0;
  // Whether the store answers now; false with the reason in error.
  virtual bool Reachable(std::string& error) = 0;
  // What the store is, for messages: "sqlite:PATH" or the PostgreSQL address
  // without its password.
  virtual std::string Describe() const = 0;
};

// Opens the store a --store value names:
//   sqlite:PATH                SQLite file (created if missing; ":memory:" for none)
//   postgresql://... or postgres://...   a PostgreSQL database (libpq's URI form)
//   anything else              taken as the path of an SQLite file
// The schema is created or brought up to date. Throws std::runtime_error naming
// the store when it cannot be opened; a PostgreSQL server that does not answer
// yet is not a fault here (its registrations answer 503 until it does).
std::unique_ptr<RegistrationStore> OpenRegistrationStore(const std::string& address);

}  // namespace configserver
