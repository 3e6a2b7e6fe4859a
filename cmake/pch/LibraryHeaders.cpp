// The target that makes the libraries' precompiled header has no code of its own.
