#pragma once
// Counts the calls that open, read, seek or look up a file (stat, access), made by the calling
// thread through the C library while a FileCallCounter::Scope is alive on it: the program's own
// calls and those of the libraries it uses (SDL_ttf's and FreeType's stdio, std::filesystem).
// Linked into the test and benchmark programs only: it interposes the C library's functions by
// name and passes every call on unchanged; threads without a scope are not counted.
#include <string>

namespace file_calls {

struct Counts {
    long long opens = 0, reads = 0, seeks = 0, stats = 0;
    [[nodiscard]] long long total() const { return opens + reads + seeks + stats; }
    [[nodiscard]] std::string describe() const;
};

// Counts into `counts` on this thread for its lifetime (scopes do not nest: the inner one wins
// until it ends, then counting stops).
class Scope {
public:
    explicit Scope(Counts& counts);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

}  // namespace file_calls
