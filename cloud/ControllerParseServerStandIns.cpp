// Members whose requests arrive with the accountability partners. Until then
// they send nothing and answer as an account without cloud data, so the
// program's callers are wired to the real client already.
#include "cloud/ControllerParseServer.h"

#include <QTimer>

void ControllerParseServer::fetchPartners() {}

void ControllerParseServer::activateDelayedPartners() {}

void ControllerParseServer::restoreAllPendingApprovalRequests() {}

void ControllerParseServer::checkApprovalRequests() {}
