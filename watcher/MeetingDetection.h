#pragma once

#include "watcher/WindowInfoData.h"

// Meeting calls and video playback, which keep a user's time from counting
// as idle while they neither type nor move the pointer.
class MeetingDetection
{
public:
    static constexpr int DefaultIdleLimit = 300;
    static constexpr int MeetingIdleLimit = 1800;
    static constexpr int VideoIdleLimitEnterprise = 1200;
    static constexpr int VideoIdleLimit = 10800;

    // The record's window is a meeting application in a call.
    static bool isMeeting(const WindowInfoData &info);
    // The record's window plays a video.
    static bool isVideo(const WindowInfoData &info);
};
