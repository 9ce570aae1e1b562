// https answers are accepted only from a server whose certificate is trusted.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/net/Request.h"

namespace {

namespace fs = std::filesystem;

class HttpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("trelvane-https-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    cert_ = (dir_ / "cert.pem").string();
    key_ = (dir_ / "key.pem").string();
    // The certificate is self-signed, so the same file can later serve as the trusted CA. It names
    // the IP address as a subjectAltName because the client connects by address and checks the
    // certificate against it.
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
        key_ + " -out " + cert_ + " >/dev/null 2>&1";
    // Skipping leaves SetUp before the server and thread exist, but TearDown still runs, hence its
    // joinable() check.
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "the openssl command is not available";
    server_ = std::make_unique<httplib::SSLServer>(cert_.c_str(), key_.c_str());
    ASSERT_TRUE(server_->is_valid());
    server_->Get("/game/appdata", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"status":200})", "application/json");
    });
    // Binding before the thread starts means port_ is already set when a test calls Url().
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    // This setting is static and outlives the fixture, so it is put back after each test.
    net::Request::SetCaCertFile("");
    if (thread_.joinable()) {
      // The listening thread returns only once the server is stopped, so the stop has to come
      // before the join.
      server_->stop();
      thread_.join();
    }
    fs::remove_all(dir_);
  }
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/game/appdata"; }

  fs::path dir_;
  std::string cert_, key_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
};

// Nothing vouches for the self-signed certificate here, so the request ends as a connection error
// and no body reaches the caller.
TEST_F(HttpsTest, AnUntrustedCertificateIsRefused) {
  net::Request r = net::Request::Get(Url());
  r.Wait();
  EXPECT_EQ(r.result(), net::Result::ConnectionError);
  EXPECT_EQ(r.error(), "Certificate of the server could not be verified");
  EXPECT_EQ(r.text(), "");
}

TEST_F(HttpsTest, ATrustedCertificateIsAccepted) {
  // Has to come before Get, because the request starts there.
  net::Request::SetCaCertFile(cert_);
  net::Request r = net::Request::Get(Url());
  r.Wait();
  EXPECT_EQ(r.result(), net::Result::Success) << r.error();
  EXPECT_EQ(r.text(), R"({"status":200})");
}

}  // namespace
