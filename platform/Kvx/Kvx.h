// The portable runtime: locks and file operations.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Kvx_Mutex = std::mutex;
using Kvx_Guard = std::lock_guard<Kvx_Mutex>;

constexpr int KVX_OK = 0;
constexpr int KVX_ERROR = -1;

/// A directory or file that the runtime opened; KVX_ERROR when it could not.
using Kvx_Handle = int;

// How a file is opened, combined by "or".
constexpr int KVX_FILE_READ = 0x1;
constexpr int KVX_FILE_WRITE = 0x2;
constexpr int KVX_FILE_CREATE = 0x4;
constexpr int KVX_FILE_TRUNCATE = 0x10;

// What a file that is created may be used for: read by its owner and others, or also written by its owner.
constexpr int KVX_ATTR_READABLE = 0x1000;
constexpr int KVX_ATTR_WRITABLE = 0x2000;

/// What a directory search is asked for and answers with: the name comes first.
struct Kvx_FindRecord {
    char name[256];
    std::uint32_t size;
};
static_assert(sizeof(Kvx_FindRecord) == 260);

namespace kvx_detail {

inline int& lastError()
{
    thread_local int error = 0;
    return error;
}

inline int fail()
{
    lastError() = errno;
    return KVX_ERROR;
}

} // namespace kvx_detail

/// The system's error number of the last call of this thread that failed.
inline int Kvx_GetLastError()
{
    return kvx_detail::lastError();
}

inline int Kvx_DeleteFile(const std::string& path)
{
    return std::remove(path.c_str()) == 0 ? KVX_OK : kvx_detail::fail();
}

inline int Kvx_RenameFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0 ? KVX_OK : kvx_detail::fail();
}

/// Fails when the directory is there already, as when it cannot be made.
inline int Kvx_MakeDir(const std::string& path)
{
    return mkdir(path.c_str(), 0755) == 0 ? KVX_OK : kvx_detail::fail();
}

inline Kvx_Handle Kvx_OpenDir(const std::string& path)
{
    const int handle = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return handle >= 0 ? handle : kvx_detail::fail();
}

/// Looks for the file named by the record's name right in the directory, and fills in its size.
inline int Kvx_FindFileInDir(Kvx_Handle directory, Kvx_FindRecord& record)
{
    const std::size_t length = strnlen(record.name, sizeof(record.name));
    if (length == 0 || length == sizeof(record.name) || std::memchr(record.name, '/', length)) {
        kvx_detail::lastError() = EINVAL;
        return KVX_ERROR;
    }
    struct stat found {};
    if (fstatat(directory, record.name, &found, 0) != 0)
        return kvx_detail::fail();
    if (!S_ISREG(found.st_mode)) {
        kvx_detail::lastError() = ENOENT;
        return KVX_ERROR;
    }
    record.size = static_cast<std::uint32_t>(found.st_size);
    return KVX_OK;
}

inline int Kvx_CloseDir(Kvx_Handle directory)
{
    return close(directory) == 0 ? KVX_OK : kvx_detail::fail();
}

inline Kvx_Handle Kvx_OpenFile(const std::string& path, int how, int attributes)
{
    int flags = O_CLOEXEC;
    const bool reads = how & KVX_FILE_READ;
    const bool writes = how & KVX_FILE_WRITE;
    flags |= reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    if (how & KVX_FILE_CREATE)
        flags |= O_CREAT;
    if (how & KVX_FILE_TRUNCATE)
        flags |= O_TRUNC;
    const mode_t mode = attributes & KVX_ATTR_WRITABLE ? 0644 : 0444;
    const int handle = open(path.c_str(), flags, mode);
    return handle >= 0 ? handle : kvx_detail::fail();
}

inline int Kvx_FileStat(Kvx_Handle file, std::int64_t& size)
{
    struct stat status {};
    if (fstat(file, &status) != 0)
        return kvx_detail::fail();
    size = status.st_size;
    return KVX_OK;
}

/// Reads until the buffer is full or the file ends.
inline int Kvx_ReadFile(Kvx_Handle file, void* buffer, std::size_t size, std::size_t& read)
{
    read = 0;
    while (read < size) {
        const ssize_t got = ::read(file, static_cast<char*>(buffer) + read, size - read);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return kvx_detail::fail();
        if (got == 0)
            break;
        read += static_cast<std::size_t>(got);
    }
    return KVX_OK;
}

/// Writes all of the data, or fails.
inline int Kvx_WriteFile(Kvx_Handle file, const void* data, std::size_t size, std::size_t& written)
{
    written = 0;
    while (written < size) {
        const ssize_t put = ::write(file, static_cast<const char*>(data) + written, size - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return kvx_detail::fail();
        written += static_cast<std::size_t>(put);
    }
    return KVX_OK;
}

inline int Kvx_CloseFile(Kvx_Handle file)
{
    return close(file) == 0 ? KVX_OK : kvx_detail::fail();
}
