#include "NavBridge.h"

#include <csignal>

int main(int, char **)
{
    // A peer that has gone away must fail the write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);

    auto *fromAppBuffer = new char[NavBridge::kBufferBytes];
    auto *fromAddonBuffer = new char[NavBridge::kBufferBytes];
    int status;
    {
        NavBridge bridge(fromAppBuffer, fromAddonBuffer);
        status = bridge.exec();
    }
    return status;
}
