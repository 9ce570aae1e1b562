/*
 * Checks how ServerOptions::Parse turns a list of arguments into settings, and the exact message
 * it gives for each mistake. The first test covers accepted values and defaults, the second a
 * table of refused command lines. A refusal shows as an empty result with the reason in the error
 * argument.
 */
#include "tools/config-server/ServerOptions.h"

#include <gtest/gtest.h>

namespace {

using configserver::ServerOptions;

TEST(ServerOptionsTest, ReadsEveryOption) {
  std::string error;
  auto o = ServerOptions::Parse(
      {"--port", "8642", "--appdata", "a.json", "--db", "r.db", "--bind", "0.0.0.0"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->port, 8642);
  EXPECT_EQ(o->appdataFile, "a.json");
  // --db is a short form: its file name becomes a store address with the sqlite: prefix.
  EXPECT_EQ(o->store, "sqlite:r.db");
  EXPECT_EQ(o->bindAddress, "0.0.0.0");
  // The order of options is free, and port 0 is a valid value.
  o = ServerOptions::Parse({"--db", "r.db", "--appdata", "a.json", "--port", "0"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->bindAddress, "127.0.0.1") << "loopback unless asked";
  EXPECT_EQ(o->corsOrigin, "") << "no page may read the answers unless asked";
  for (const char* origin : {"http://127.0.0.1:8080", "https://play.example.org"}) {
    o = ServerOptions::Parse({"--port", "0", "--appdata", "a", "--db", "d", "--cors-origin", origin},
                             error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->corsOrigin, origin);
  }
  // o still holds the last result of the loop, where neither option was given, so these are the
  // defaults.
  EXPECT_EQ(o->maxAge, 60);
  EXPECT_EQ(o->perAddress, 128);
  o = ServerOptions::Parse({"--port", "0", "--appdata", "a.json", "--store",
                            "postgresql://trelvane@db.internal/config", "--max-age", "300",
                            "--per-address", "0"},
                           error);
  ASSERT_TRUE(o) << error;
  // Unlike --db, --store is passed on unchanged.
  EXPECT_EQ(o->store, "postgresql://trelvane@db.internal/config");
  EXPECT_EQ(o->maxAge, 300);
  EXPECT_EQ(o->perAddress, 0) << "no cap behind a proxy";
}

TEST(ServerOptionsTest, NamesWhatIsWrong) {
  // A command line and the whole message it must produce.
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The --verbose and stray cases also lack required options, yet the message names the bad
  // argument: arguments are read before missing ones are looked for. An empty value counts as no
  // value. The origin with a line break matters because the origin is later sent as a response
  // header, where a line break would begin another header.
  const Case cases[] = {
      {{"--appdata", "a", "--db", "d"}, "--port is required"},
      {{"--port", "1", "--db", "d"}, "--appdata is required"},
      {{"--port", "1", "--appdata", "a"}, "--store or --db is required"},
      {{"--port", "1", "--appdata", "a", "--db", "d", "--store", "sqlite:e"},
       "give one of --store and --db, once"},
      {{"--port", "1", "--appdata", "a", "--db", "d", "--max-age", "-1"},
       "--max-age wants a number from 0 to 31536000, not \"-1\""},
      {{"--port", "1", "--appdata", "a", "--db", "d", "--per-address", "many"},
       "--per-address wants a number from 0 to 1000000, not \"many\""},
      {{"--port", "http", "--appdata", "a", "--db", "d"},
       "--port wants a number from 0 to 65535, not \"http\""},
      {{"--port", "70000", "--appdata", "a", "--db", "d"},
       "--port wants a number from 0 to 65535, not \"70000\""},
      {{"--port", "1", "--appdata", "a", "--db"}, "--db needs a value"},
      {{"--port", "1", "--appdata", "", "--db", "d"}, "--appdata needs a value"},
      {{"--port", "1", "--verbose", "yes"}, "unknown option --verbose"},
      {{"stray"}, "unexpected argument stray"},
      {{"--port", "1", "--appdata", "a", "--db", "d", "--cors-origin", "*"},
       "--cors-origin wants http://HOST[:PORT] or https://HOST[:PORT], not \"*\""},
      {{"--port", "1", "--appdata", "a", "--db", "d", "--cors-origin", "http://a.org/path"},
       "--cors-origin wants http://HOST[:PORT] or https://HOST[:PORT], not \"http://a.org/path\""},
      {{"--port", "1", "--appdata", "a", "--db", "d", "--cors-origin", "http://a.org\r\nX: y"},
       "--cors-origin wants http://HOST[:PORT] or https://HOST[:PORT], not \"http://a.org\r\nX: y\""},
      {{"--port", "1", "--appdata", "a", "--db", "d", "--cors-origin", "ftp://a.org:99999"},
       "--cors-origin wants http://HOST[:PORT] or https://HOST[:PORT], not \"ftp://a.org:99999\""},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a message left by the one before cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(ServerOptions::Parse(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
