#include "support/SharedTestProgram.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, SharedTestProgram::Run> &tests()
{
    static std::map<std::string, SharedTestProgram::Run> registered;
    return registered;
}

std::string baseName(const char *path)
{
    std::string name(path);
    if (const auto slash = name.rfind('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace

int SharedTestProgram::add(const char *file, Run run)
{
    tests()[baseName(file)] = run;
    return 0;
}

// <program> <test> [QtTest arguments]: the test runs with its own name as the
// program's (argv[0] in the same folder), so that its application name, and
// with it every folder named after it, is the one it had as a program of its own.
int main(int argc, char **argv)
{
    const auto test = argc > 1 ? tests().find(argv[1]) : tests().end();
    if (test == tests().end()) {
        std::fprintf(stderr, "usage: %s <test> [QtTest arguments]\ntests:", argc > 0 ? argv[0] : "program");
        for (const auto &entry : tests())
            std::fprintf(stderr, " %s", entry.first.c_str());
        std::fputc('\n', stderr);
        return 2;
    }
    std::string self(argv[0]);
    const auto slash = self.rfind('/');
    std::string name = (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + test->first;
    std::vector<char *> args{name.data()};
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    return test->second(argc - 1, args.data());
}
