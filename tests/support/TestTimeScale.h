#pragma once

// A sanitizer build runs the program several times slower, and its tests run
// side by side on a loaded machine: a wait for an effect gets its ceiling
// stretched by the same factor as the build's test time limits
// (ZELMORA_TEST_TIME_SCALE in CMakeLists.txt), so that only a real fault runs
// into it.
#if defined(__SANITIZE_ADDRESS__)
constexpr int testTimeScale = 4;
#else
constexpr int testTimeScale = 1;
#endif

constexpr int scaledTimeout(int milliseconds)
{
    return milliseconds * testTimeScale;
}
