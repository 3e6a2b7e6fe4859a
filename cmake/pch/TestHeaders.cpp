// The target that makes the test programs' precompiled header has no test of its own.
int main()
{
    return 0;
}
