#pragma once

// A file or folder of the checkout, by its path inside it. Only the rig's own
// file names the checkout, so that the compiler cache serves the test files
// to another checkout of the same code.
const char *testSourcePath(const char *relative);
