#pragma once

// Small tests built into one program (zelmora_add_test ... PROGRAM <name>):
// the program is one compile of all their files, so the Qt and project
// headers they share are read and their templates made once, not once per
// test. Each test's QTEST_MAIN (or QTEST_GUILESS_MAIN, QTEST_APPLESS_MAIN)
// registers the test under its file's name instead of defining main(); the
// program runs the test its first argument names, as if it were that test's
// own program. A test that needs a main of its own (to set the environment
// before the application, or to make another application) writes
// `ZELMORA_TEST_MAIN(argc, argv) { ... }` in its place, which registers the
// same way.
#include <QtTest/qtest.h>

namespace SharedTestProgram {
using Run = int (*)(int argc, char **argv);
// Registers the test of the source file `file` (its name without folder and
// extension); returns a value to initialise a static with.
int add(const char *file, Run run);
} // namespace SharedTestProgram

#define ZELMORA_TEST_JOIN2(a, b) a##b
#define ZELMORA_TEST_JOIN(a, b) ZELMORA_TEST_JOIN2(a, b)

// The test object may be named with its namespace (`ns::TestX`).
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...) \
    [[maybe_unused]] static const int ZELMORA_TEST_JOIN(zelmoraTestAdded, __COUNTER__) = \
        SharedTestProgram::add(__FILE__, [](int argc, char *argv[]) -> int { \
            TESTLIB_SELFCOVERAGE_START(#TestObject) \
            QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
            __VA_ARGS__ \
            TestObject tc; \
            QTEST_SET_MAIN_SOURCE_PATH \
            return QTest::qExec(&tc, argc, argv); \
        });

#define ZELMORA_TEST_MAIN(argcName, argvName) ZELMORA_TEST_MAIN_AT(__COUNTER__, argcName, argvName)
#define ZELMORA_TEST_MAIN_AT(id, argcName, argvName) \
    static int ZELMORA_TEST_JOIN(zelmoraTestMain, id)(int, char **); \
    [[maybe_unused]] static const int ZELMORA_TEST_JOIN(zelmoraTestAdded, id) = \
        SharedTestProgram::add(__FILE__, ZELMORA_TEST_JOIN(zelmoraTestMain, id)); \
    static int ZELMORA_TEST_JOIN(zelmoraTestMain, id)(int argcName, char **argvName)
