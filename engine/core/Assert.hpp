#pragma once
// Programmer-error checks. They stay on in every build (the targets compile with -UNDEBUG):
// a broken contract must stop a test run with a sentence that names the mistake.
#include <cstdio>
#include <cstdlib>

#define ENGINE_ASSERT(cond, message)                                                   \
    do {                                                                               \
        if (!(cond)) {                                                                 \
            std::fprintf(stderr, "%s:%d: assertion failed: %s\n", __FILE__, __LINE__, \
                         message);                                                     \
            std::abort();                                                              \
        }                                                                              \
    } while (0)
