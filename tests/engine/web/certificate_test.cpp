/*
 * Starts a local HTTPS server with a certificate signed by its own key and expects Web::Send to
 * end with a certificate error.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/web/web.h"
#include "support/network.h"

TEST(Web, RefusesACertificateThatNoAuthoritySigned) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject are the same name, as no one else signs.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago to an hour ahead, so the date cannot be the reason for the refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer server(certificate.get(), key.get());
  server.Get("/", [](const auto&, auto& response) { response.body = "trusted"; });
  const int port = server.bind_to_any_port("127.0.0.1");
  // Checked before the thread exists, because leaving the test with an unjoined thread would end
  // the program.
  ASSERT_GT(port, 0);
  std::thread thread([&] { server.listen_after_bind(); });
  const WebResponse response = Await(Web::Send({.url = "https://127.0.0.1:" + std::to_string(port)}));
  server.stop();
  thread.join();
  EXPECT_THAT(response.error, testing::HasSubstr("peer certificate"));
}
