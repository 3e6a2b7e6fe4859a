#pragma once

// Holder of the browser's open address on platforms that query it directly;
// on Linux the add-on link does that work, so it has nothing to hold.
class CurrentlyOpenUrl
{
public:
    CurrentlyOpenUrl();
    ~CurrentlyOpenUrl();
};
