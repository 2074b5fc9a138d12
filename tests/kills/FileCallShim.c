/* Loaded before the C library into the game under test (LD_PRELOAD), it watches the
 * calls that change files in one folder: opens for writing, writes, flushes (fsync),
 * closes, renames, links, removals and new folders.
 *
 *   BOXING_SHIM_DIR      the folder watched (an absolute path)
 *   BOXING_SHIM_KILL_AT  k: the process is killed (SIGKILL) just before the k-th such call
 *   BOXING_SHIM_NOTE     where the name of that call is written before the kill
 *   BOXING_SHIM_TRACE    a file that gets one line per call done, with what it wrote
 *
 * Trace lines: "open ID FLAGS NAME", "write ID OFFSET HEX", "fsync ID", "close ID",
 * "rename FROM TO", "link FROM TO", "unlink NAME", "mkdir NAME", "mark TEXT", where ID is
 * the file's inode number and NAME is relative to the folder ("." for the folder). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#define MOST_FDS 4096

static char watched[PATH_MAX];
static size_t watchedLength;
static long killAt;
static long calls;
static int traceFd = -1;
static const char* notePath;
static unsigned long long inodeOf[MOST_FDS]; /* 0: not a watched descriptor */
static pthread_mutex_t traceLock = PTHREAD_MUTEX_INITIALIZER;

static int (*realOpen)(const char*, int, ...);
static int (*realOpenat)(int, const char*, int, ...);
static ssize_t (*realWrite)(int, const void*, size_t);
static int (*realClose)(int);
static int (*realFsync)(int);
static int (*realFdatasync)(int);
static int (*realRename)(const char*, const char*);
static int (*realLink)(const char*, const char*);
static int (*realUnlink)(const char*);
static int (*realMkdir)(const char*, mode_t);

__attribute__((constructor)) static void start(void) {
    realOpen = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    realOpenat = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
    realWrite = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    realClose = (int (*)(int))dlsym(RTLD_NEXT, "close");
    realFsync = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    realFdatasync = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    realRename = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    realLink = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "link");
    realUnlink = (int (*)(const char*))dlsym(RTLD_NEXT, "unlink");
    realMkdir = (int (*)(const char*, mode_t))dlsym(RTLD_NEXT, "mkdir");
    const char* dir = getenv("BOXING_SHIM_DIR");
    if (dir && strlen(dir) < sizeof watched) {
        strcpy(watched, dir);
        watchedLength = strlen(watched);
        while (watchedLength > 1 && watched[watchedLength - 1] == '/') watched[--watchedLength] = '\0';
    }
    const char* at = getenv("BOXING_SHIM_KILL_AT");
    if (at) killAt = strtol(at, NULL, 10);
    notePath = getenv("BOXING_SHIM_NOTE");
    const char* trace = getenv("BOXING_SHIM_TRACE");
    if (trace) traceFd = realOpen(trace, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
}

/* The name inside the watched folder, or NULL for a path outside it. */
static const char* nameIn(const char* path) {
    if (watchedLength == 0 || !path) return NULL;
    if (strncmp(path, watched, watchedLength) != 0) return NULL;
    if (path[watchedLength] == '\0') return ".";
    if (path[watchedLength] != '/') return NULL;
    const char* name = path + watchedLength + 1;
    return strchr(name, '/') ? NULL : name;
}

static void writeAll(int fd, const char* text, size_t length) {
    while (length > 0) {
        const ssize_t n = realWrite(fd, text, length);
        if (n <= 0) return;
        text += n;
        length -= (size_t)n;
    }
}

/* Counts one call; kills the process when it is the chosen one. */
static void counted(const char* what) {
    const long number = __atomic_add_fetch(&calls, 1, __ATOMIC_SEQ_CST);
    if (killAt <= 0 || number != killAt) return;
    if (notePath) {
        const int fd = realOpen(notePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            writeAll(fd, what, strlen(what));
            realClose(fd);
        }
    }
    kill(getpid(), SIGKILL);
}

static void trace(const char* format, ...) {
    if (traceFd < 0) return;
    char line[512];
    va_list args;
    va_start(args, format);
    const int n = vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n <= 0) return;
    pthread_mutex_lock(&traceLock);
    writeAll(traceFd, line, (size_t)n < sizeof line ? (size_t)n : sizeof line - 1);
    pthread_mutex_unlock(&traceLock);
}

static int changesFiles(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

static int opened(int fd, const char* name, int flags) {
    if (fd < 0 || fd >= MOST_FDS) return fd;
    struct stat info;
    if (fstat(fd, &info) != 0) return fd;
    inodeOf[fd] = (unsigned long long)info.st_ino;
    trace("open %llu %o %s\n", inodeOf[fd], (unsigned)flags, name);
    return fd;
}

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = (mode_t)va_arg(args, int);
        va_end(args);
    }
    const char* name = nameIn(path);
    if (name && changesFiles(flags)) counted(flags & O_TRUNC ? "open to replace" : "open to write");
    const int fd = realOpen(path, flags, mode);
    return name ? opened(fd, name, flags) : fd;
}
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

int openat(int dirfd, const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = (mode_t)va_arg(args, int);
        va_end(args);
    }
    const char* name = dirfd == AT_FDCWD ? nameIn(path) : NULL;
    if (name && changesFiles(flags)) counted(flags & O_TRUNC ? "open to replace" : "open to write");
    const int fd = realOpenat(dirfd, path, flags, mode);
    return name ? opened(fd, name, flags) : fd;
}
int openat64(int dirfd, const char* path, int flags, ...) __attribute__((alias("openat")));

ssize_t write(int fd, const void* data, size_t length) {
    const int watchedFd = fd >= 0 && fd < MOST_FDS && inodeOf[fd] != 0;
    if (!watchedFd) return realWrite(fd, data, length);
    counted("write");
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    const ssize_t n = realWrite(fd, data, length);
    if (n > 0 && traceFd >= 0) {
        /* One line: the bytes as hexadecimal. */
        const size_t size = 64 + 2 * (size_t)n;
        char* line = malloc(size);
        if (line) {
            int at = snprintf(line, size, "write %llu %lld ", inodeOf[fd], (long long)offset);
            static const char digits[] = "0123456789abcdef";
            for (ssize_t k = 0; k < n; ++k) {
                const unsigned char c = ((const unsigned char*)data)[k];
                line[at++] = digits[c >> 4];
                line[at++] = digits[c & 15];
            }
            line[at++] = '\n';
            pthread_mutex_lock(&traceLock);
            writeAll(traceFd, line, (size_t)at);
            pthread_mutex_unlock(&traceLock);
            free(line);
        }
    }
    return n;
}

static int flushed(int fd, int (*real)(int)) {
    const int watchedFd = fd >= 0 && fd < MOST_FDS && inodeOf[fd] != 0;
    if (watchedFd) counted("fsync");
    const int result = real(fd);
    if (watchedFd && result == 0) trace("fsync %llu\n", inodeOf[fd]);
    return result;
}
int fsync(int fd) { return flushed(fd, realFsync); }
int fdatasync(int fd) { return flushed(fd, realFdatasync); }

int close(int fd) {
    const int watchedFd = fd >= 0 && fd < MOST_FDS && inodeOf[fd] != 0;
    if (!watchedFd) return realClose(fd);
    counted("close");
    const unsigned long long inode = inodeOf[fd];
    inodeOf[fd] = 0;
    const int result = realClose(fd);
    trace("close %llu\n", inode);
    return result;
}

int rename(const char* from, const char* to) {
    const char* a = nameIn(from);
    const char* b = nameIn(to);
    if (!a || !b) return realRename(from, to);
    counted("rename");
    const int result = realRename(from, to);
    if (result == 0) trace("rename %s %s\n", a, b);
    return result;
}

int link(const char* from, const char* to) {
    const char* a = nameIn(from);
    const char* b = nameIn(to);
    if (!a || !b) return realLink(from, to);
    counted("link");
    const int result = realLink(from, to);
    if (result == 0) trace("link %s %s\n", a, b);
    return result;
}

int unlink(const char* path) {
    const char* name = nameIn(path);
    if (!name) return realUnlink(path);
    counted("unlink");
    const int result = realUnlink(path);
    if (result == 0) trace("unlink %s\n", name);
    return result;
}

int mkdir(const char* path, mode_t mode) {
    const char* name = nameIn(path);
    if (!name) return realMkdir(path, mode);
    counted("mkdir");
    const int result = realMkdir(path, mode);
    if (result == 0) trace("mkdir %s\n", name);
    return result;
}

/* The program under test marks a point in the trace (everything before it is durable). */
void boxing_trace_mark(const char* text) { trace("mark %s\n", text); }
