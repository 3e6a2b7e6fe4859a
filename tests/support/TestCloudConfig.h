#pragma once

#include "cloud/CloudConfig.h"
#include "support/TestCloudServer.h"

// Points the cloud account file of the settings folder at the test cloud, so
// that the cloud client made afterwards (and the main controller's) uses it.
// The settings store must have decided its folders first.
inline void pointCloudAccountAt(const TestCloudServer &server)
{
    CloudConfig config;
    config.baseAddress = server.baseAddress();
    config.applicationId = server.applicationId();
    config.restKey = server.restKey();
    config.guestPassword = server.guestPassword();
    config.save(CloudConfig::accountFilePath());
}
