#pragma once

#include <QSslConfiguration>

namespace testsupport {

// The client's usual TLS settings plus the test CA as one more trusted root, so the test
// server's certificate verifies the ordinary way. Certificate errors are never ignored.
QSslConfiguration clientTlsTrustingTestCa();

} // namespace testsupport
