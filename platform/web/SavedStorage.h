#pragma once

namespace webstorage {

// Makes SQLite's default file system one that copies the page's saved files to
// IndexedDB whenever SQLite makes a write durable. Once, before any store opens;
// false (and files that last only as long as the page) when SQLite refuses it.
bool PersistCommits();

}  // namespace webstorage
