// The portable runtime: locks and file operations.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>

using Kvx_Mutex = std::mutex;
using Kvx_Guard = std::lock_guard<Kvx_Mutex>;

constexpr int KVX_OK = 0;
constexpr int KVX_ERROR = -1;

inline int Kvx_DeleteFile(const std::string& path)
{
    return std::remove(path.c_str()) == 0 ? KVX_OK : KVX_ERROR;
}

inline int Kvx_RenameFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0 ? KVX_OK : KVX_ERROR;
}
