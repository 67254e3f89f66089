// The C library's file functions, interposed by name: each counts on the calling thread when a
// scope is active there and calls the next definition (the C library's own) unchanged.
#include "FileCallCounter.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace file_calls {
namespace {

// Null means that no scope is active on this thread. Each thread has its own pointer, so a scope
// on one leaves the others uncounted.
thread_local Counts* t_counts = nullptr;

// RTLD_NEXT starts the search after the object that holds this code. An ordinary lookup could find
// the interposer itself, which would then call itself without end.
template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// The member pointer selects the total to raise, so one function serves all the groups. Without a
// scope it does nothing.
void count(long long Counts::*field) {
    if (t_counts) ++(t_counts->*field);
}

}  // namespace

std::string Counts::describe() const {
    return std::to_string(opens) + " opens, " + std::to_string(reads) + " reads, " + std::to_string(seeks) +
           " seeks, " + std::to_string(stats) + " stats";
}

// Only the address is kept, so the Counts must outlive the scope. The destructor has to run on the
// thread that built the scope, since it clears that thread's pointer.
Scope::Scope(Counts& counts) { t_counts = &counts; }
Scope::~Scope() { t_counts = nullptr; }

}  // namespace file_calls

using file_calls::Counts;

// The static looks the symbol up once per interposer, at its first call, and later calls reuse it.
// decltype takes the type from the header's declaration, so the pointer matches the function's
// real signature.
#define FILE_CALLS_NEXT(name) static const auto real = file_calls::next<decltype(&::name)>(#name)

// An interposer of `name` that counts in `field` and forwards its arguments unchanged.
#define FILE_CALLS_COUNTED(field, ret, name, params, args) \
    ret name params {                                      \
        FILE_CALLS_NEXT(name);                             \
        file_calls::count(&Counts::field);                 \
        return real args;                                  \
    }

// The open family: the mode argument is there only when the call may create the file.
#define FILE_CALLS_OPEN(name, params, args)     \
    int name params {                           \
        mode_t mode = 0;                        \
        if (flags & (O_CREAT | O_TMPFILE)) {    \
            va_list ap;                         \
            va_start(ap, flags);                \
            mode = va_arg(ap, mode_t);          \
            va_end(ap);                         \
        }                                       \
        FILE_CALLS_NEXT(name);                  \
        file_calls::count(&Counts::opens);      \
        return real args;                       \
    }

extern "C" {

// The macro body refers to `flags` by name and declares `mode` itself, so each parameter list must
// call its last fixed parameter `flags`, and each argument list can pass `mode`. The count is
// raised before the real call, so a failed open counts too, and errno reaches the caller as the
// real function left it.
FILE_CALLS_OPEN(open, (const char* path, int flags, ...), (path, flags, mode))
FILE_CALLS_OPEN(open64, (const char* path, int flags, ...), (path, flags, mode))
FILE_CALLS_OPEN(openat, (int dirfd, const char* path, int flags, ...), (dirfd, path, flags, mode))
FILE_CALLS_COUNTED(opens, FILE*, fopen, (const char* path, const char* mode), (path, mode))
FILE_CALLS_COUNTED(opens, FILE*, fopen64, (const char* path, const char* mode), (path, mode))

FILE_CALLS_COUNTED(reads, ssize_t, read, (int fd, void* buf, size_t n), (fd, buf, n))
FILE_CALLS_COUNTED(reads, ssize_t, pread64, (int fd, void* buf, size_t n, off_t at), (fd, buf, n, at))
FILE_CALLS_COUNTED(reads, size_t, fread, (void* buf, size_t size, size_t n, FILE* f), (buf, size, n, f))

FILE_CALLS_COUNTED(seeks, off_t, lseek, (int fd, off_t at, int whence), (fd, at, whence))
FILE_CALLS_COUNTED(seeks, off64_t, lseek64, (int fd, off64_t at, int whence), (fd, at, whence))
FILE_CALLS_COUNTED(seeks, int, fseek, (FILE* f, long at, int whence), (f, at, whence))
FILE_CALLS_COUNTED(seeks, int, fseeko, (FILE* f, off_t at, int whence), (f, at, whence))
FILE_CALLS_COUNTED(seeks, int, fseeko64, (FILE* f, off64_t at, int whence), (f, at, whence))

FILE_CALLS_COUNTED(stats, int, stat, (const char* path, struct stat* out), (path, out))
FILE_CALLS_COUNTED(stats, int, stat64, (const char* path, struct stat64* out), (path, out))
FILE_CALLS_COUNTED(stats, int, lstat, (const char* path, struct stat* out), (path, out))
FILE_CALLS_COUNTED(stats, int, lstat64, (const char* path, struct stat64* out), (path, out))
FILE_CALLS_COUNTED(stats, int, fstatat, (int dirfd, const char* path, struct stat* out, int flags),
                   (dirfd, path, out, flags))
FILE_CALLS_COUNTED(stats, int, fstatat64, (int dirfd, const char* path, struct stat64* out, int flags),
                   (dirfd, path, out, flags))
FILE_CALLS_COUNTED(stats, int, access, (const char* path, int mode), (path, mode))

}  // extern "C"
