#pragma once

#include <QNetworkRequest>
#include <QString>

// The anonymising proxy that turns the cloud user id into the anonymous
// token. Its base address and bearer token are settings of the deployment,
// kept in aicoach.ini (group "TokenizeService", keys "address" and
// "bearerToken"); nothing of them is built in and the token is never logged.
namespace TokenizeService {

// The POST request to "<address>/tokenize" with its bearer token, or, when
// the service is not set up or its address is not safe for the token, a
// request with an empty URL and the reason in error.
QNetworkRequest makeRequest(QString *error);

// The first 8 characters of the token the service gives the shared guest
// account (key "guestTokenPrefix" of the same group): 8 hexadecimal
// characters, or empty when none is set up or the value is not of that form.
QString guestTokenPrefix();

} // namespace TokenizeService
