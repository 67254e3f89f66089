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

thread_local Counts* t_counts = nullptr;

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

void count(long long Counts::*field) {
    if (t_counts) ++(t_counts->*field);
}

}  // namespace

std::string Counts::describe() const {
    return std::to_string(opens) + " opens, " + std::to_string(reads) + " reads, " + std::to_string(seeks) +
           " seeks, " + std::to_string(stats) + " stats";
}

Scope::Scope(Counts& counts) { t_counts = &counts; }
Scope::~Scope() { t_counts = nullptr; }

}  // namespace file_calls

using file_calls::Counts;

#define FILE_CALLS_NEXT(name) static const auto real = file_calls::next<decltype(&::name)>(#name)

extern "C" {

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = va_arg(ap, mode_t);
        va_end(ap);
    }
    FILE_CALLS_NEXT(open);
    file_calls::count(&Counts::opens);
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = va_arg(ap, mode_t);
        va_end(ap);
    }
    FILE_CALLS_NEXT(open64);
    file_calls::count(&Counts::opens);
    return real(path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = va_arg(ap, mode_t);
        va_end(ap);
    }
    FILE_CALLS_NEXT(openat);
    file_calls::count(&Counts::opens);
    return real(dirfd, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode) {
    FILE_CALLS_NEXT(fopen);
    file_calls::count(&Counts::opens);
    return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    FILE_CALLS_NEXT(fopen64);
    file_calls::count(&Counts::opens);
    return real(path, mode);
}

ssize_t read(int fd, void* buf, size_t n) {
    FILE_CALLS_NEXT(read);
    file_calls::count(&Counts::reads);
    return real(fd, buf, n);
}

ssize_t pread64(int fd, void* buf, size_t n, off_t at) {
    FILE_CALLS_NEXT(pread64);
    file_calls::count(&Counts::reads);
    return real(fd, buf, n, at);
}

size_t fread(void* buf, size_t size, size_t n, FILE* f) {
    FILE_CALLS_NEXT(fread);
    file_calls::count(&Counts::reads);
    return real(buf, size, n, f);
}

off_t lseek(int fd, off_t at, int whence) {
    FILE_CALLS_NEXT(lseek);
    file_calls::count(&Counts::seeks);
    return real(fd, at, whence);
}

off64_t lseek64(int fd, off64_t at, int whence) {
    FILE_CALLS_NEXT(lseek64);
    file_calls::count(&Counts::seeks);
    return real(fd, at, whence);
}

int fseek(FILE* f, long at, int whence) {
    FILE_CALLS_NEXT(fseek);
    file_calls::count(&Counts::seeks);
    return real(f, at, whence);
}

int fseeko(FILE* f, off_t at, int whence) {
    FILE_CALLS_NEXT(fseeko);
    file_calls::count(&Counts::seeks);
    return real(f, at, whence);
}

int fseeko64(FILE* f, off64_t at, int whence) {
    FILE_CALLS_NEXT(fseeko64);
    file_calls::count(&Counts::seeks);
    return real(f, at, whence);
}

int stat(const char* path, struct stat* out) {
    FILE_CALLS_NEXT(stat);
    file_calls::count(&Counts::stats);
    return real(path, out);
}

int stat64(const char* path, struct stat64* out) {
    FILE_CALLS_NEXT(stat64);
    file_calls::count(&Counts::stats);
    return real(path, out);
}

int lstat(const char* path, struct stat* out) {
    FILE_CALLS_NEXT(lstat);
    file_calls::count(&Counts::stats);
    return real(path, out);
}

int lstat64(const char* path, struct stat64* out) {
    FILE_CALLS_NEXT(lstat64);
    file_calls::count(&Counts::stats);
    return real(path, out);
}

int fstatat(int dirfd, const char* path, struct stat* out, int flags) {
    FILE_CALLS_NEXT(fstatat);
    file_calls::count(&Counts::stats);
    return real(dirfd, path, out, flags);
}

int fstatat64(int dirfd, const char* path, struct stat64* out, int flags) {
    FILE_CALLS_NEXT(fstatat64);
    file_calls::count(&Counts::stats);
    return real(dirfd, path, out, flags);
}

int access(const char* path, int mode) {
    FILE_CALLS_NEXT(access);
    file_calls::count(&Counts::stats);
    return real(path, mode);
}

}  // extern "C"
