#include "FileUtil.h"

#include "Logger.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Bedrock::FileUtil {
namespace {

struct SetAsideFiles {
    std::mutex mutex;
    SetAsideListener listener;
    std::vector<std::pair<std::string, std::string>> untold;
};

SetAsideFiles& setAsideFiles()
{
    static SetAsideFiles files;
    return files;
}

void tellSetAside(const std::string& path, const std::string& newPath)
{
    SetAsideFiles& files = setAsideFiles();
    const std::lock_guard lock(files.mutex);
    if (files.listener)
        files.listener(path, newPath);
    else
        files.untold.emplace_back(path, newPath);
}

// What mkostemp fills with letters and digits.
constexpr std::string_view kUniqueCharacters = "XXXXXX";

bool IsUniqueCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The name of the file that a temporary file of WriteAtomically was to replace, if it is one.
std::optional<std::string> TargetOfTemporary(const std::string& name)
{
    const size_t unique = kUniqueCharacters.size();
    if (name.size() < unique + 2 || name[name.size() - unique - 1] != '.'
        || !std::all_of(name.end() - unique, name.end(), IsUniqueCharacter))
        return std::nullopt;
    return name.substr(0, name.size() - unique - 1);
}

std::string LastSystemError()
{
    return std::generic_category().message(errno);
}

bool WriteAndSync(int descriptor, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return ::fsync(descriptor) == 0;
}

} // namespace

bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool CreateFolder(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

bool CreateParentFolder(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() || CreateFolder(parent);
}

std::optional<std::string> ReadAll(const std::string& path)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;

    std::string contents;
    char block[BUFSIZ];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        contents.append(block, count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return contents;
}

bool WriteAtomically(const std::string& path, std::string_view contents)
{
    std::string temporary = path + '.' + std::string(kUniqueCharacters);
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    const bool replaced =
        descriptor >= 0 && WriteAndSync(descriptor, contents) && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced)
        LOG_ERROR("Cannot write [%s]: %s.", path.c_str(), LastSystemError().c_str());
    if (descriptor < 0)
        return false;

    ::close(descriptor);
    if (!replaced)
        std::remove(temporary.c_str());
    return replaced;
}

void RemoveInterruptedWrites(const std::string& path)
{
    const fs::path file(path);
    RemoveInterruptedWrites(file.parent_path(),
                            [name = file.filename().string()](const std::string& target) { return target == name; });
}

void RemoveInterruptedWrites(const std::string& folder, const std::function<bool(const std::string& name)>& isTarget)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<std::string> target = TargetOfTemporary(entry->path().filename());
        std::error_code ignored;
        if (!target || !isTarget(*target) || !fs::is_regular_file(entry->symlink_status(ignored)))
            continue;
        if (fs::remove(entry->path(), ignored))
            LOG_INFO("Removed [%s], which an interrupted write left behind.", entry->path().c_str());
    }
}

std::optional<std::string> SetAside(const std::string& path)
{
    std::string target = path + ".damaged";
    for (int number = 2; Exists(target); ++number)
        target = path + ".damaged" + std::to_string(number);

    if (std::rename(path.c_str(), target.c_str()) != 0) {
        LOG_ERROR("[%s] is damaged and cannot be set aside: %s.", path.c_str(), LastSystemError().c_str());
        return std::nullopt;
    }
    LOG_ERROR("[%s] is damaged and was set aside as [%s].", path.c_str(), target.c_str());
    tellSetAside(path, target);
    return target;
}

void ListenForSetAsideFiles(SetAsideListener listener)
{
    SetAsideFiles& files = setAsideFiles();
    const std::lock_guard lock(files.mutex);
    files.listener = std::move(listener);
    if (!files.listener)
        return;
    for (const auto& [path, newPath] : std::exchange(files.untold, {}))
        files.listener(path, newPath);
}

} // namespace Bedrock::FileUtil
