/*
 * Reads, writes and renames whole files with POSIX calls and reports failure by return value.
 * WriteSafely fills and flushes a temporary file beside the target, renames it over the target,
 * then syncs the folder and clears older temporaries. SetAside tries numbered names until
 * RenameIfFree finds a free one. The helpers pass the cause of a failure in errno, so it has to be
 * read before the next system call can change it.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Engine::Files
{

namespace
{

std::string Reason(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

std::string Fault(const std::string& path, std::string_view what, int error)
{
    return path + ": " + std::string(what) + ": " + Reason(error);
}

/// Without this, writing past a file-size limit kills the process instead of failing the write.
void IgnoreFileSizeSignal()
{
    // The signal setting holds for the whole process, so one call is enough. A write past the
    // limit then fails with EFBIG, which WriteAll hands on.
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

// On false, errno holds the cause, which WriteSafely puts into its message. The loop is needed
// because write may take only part of the bytes.
bool WriteAll(int file, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A result of zero sets no errno, and trying again could loop for ever, so it is turned
        // into an I/O error.
        if (written == 0)
        {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// "save.json" has no parent path and gives ".", while "a/save.json" gives "a".
std::string FolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

/// So that the rename itself survives a loss of power. A folder that cannot be synced costs only that.
void SyncFolder(const std::string& folder)
{
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0)
        return;
    ::fsync(file);
    ::close(file);
}

/// Renames without replacing: false with EEXIST when `to` is taken.
bool RenameIfFree(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two codes mean that the flag or the call is not supported. With any other, EEXIST
    // included, the answer is final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Some file systems cannot rename without replacing: a hard link fails just as well on a taken name.
    if (::link(from.c_str(), to.c_str()) == 0)
        return ::unlink(from.c_str()) == 0;
    if (errno == EEXIST)
        return false;
    // Plain rename replaces its target, so the name is looked up first. errno still holds the
    // failure of the link, and SetAside goes on to the next number only on EEXIST.
    if (::access(to.c_str(), F_OK) == 0)
    {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

/// A write that was killed before its rename leaves its temporary file, named as mkostemp names one; the next whole
/// write of the same file clears them, so that a game killed often does not fill its folder.
void RemoveStaleTemporaries(const std::string& path)
{
    const std::filesystem::path target(path);
    // For "save.json" the prefix is "save.json.", so "save.json.a1B2c3" is removed.
    // "save.json.damaged-1" is too long to match, which keeps the files that SetAside made.
    const std::string prefix = target.filename().string() + ".";
    constexpr std::size_t uniqueLength = 6;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FolderOf(path), error), end; !error && entry != end;
         entry.increment(error))
    {
        const std::string name = entry->path().filename().string();
        if (name.size() != prefix.size() + uniqueLength || !name.starts_with(prefix))
            continue;
        const bool unique = std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        });
        if (unique)
            ::unlink(entry->path().c_str());
    }
}

} // namespace

std::optional<std::string> Read(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status
    {
    };
    // Asking the open descriptor, not the path, makes sure that the file checked is the file read.
    // Opening a folder for reading succeeds, so it is turned away here.
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(file);
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    for (;;)
    {
        // The size from fstat is only a first guess, and a read into no room would return 0 and
        // look like the end. A 10-byte file fills its 10 bytes, grows to 4106, reads 0 and is cut
        // back to 10.
        if (filled == bytes.size())
            bytes.resize(bytes.size() + 4096);
        const ssize_t count = ::read(file, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            ::close(file);
            return std::nullopt;
        }
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    ::close(file);
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> WriteSafely(const std::string& path, std::string_view bytes)
{
    IgnoreFileSizeSignal();
    if (path.empty())
        return std::string("no file name given");

    const std::string folder = FolderOf(path);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return folder + ": cannot make the folder: " + error.message();

    // It lies beside the target because a rename cannot cross file systems. mkostemp overwrites
    // the six X in place, so this string then holds the real name.
    std::string temporary = path + ".XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0)
        return Fault(path, "cannot make a temporary file beside it", errno);

    const auto fail = [&](std::string_view what) {
        // Saved first, since close and unlink may change errno.
        const int cause = errno;
        ::close(file);
        ::unlink(temporary.c_str());
        return Fault(path, what, cause);
    };
    if (!WriteAll(file, bytes))
        return fail("cannot write");
    // The contents must reach the disk before the rename, or a loss of power could leave the new
    // name with incomplete data.
    if (::fsync(file) != 0)
        return fail("cannot flush");
    // Close can still report a failed write. This does not go through fail, which would close the
    // descriptor a second time.
    if (::close(file) != 0)
    {
        const int cause = errno;
        ::unlink(temporary.c_str());
        return Fault(path, "cannot write", cause);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0)
    {
        const int cause = errno;
        ::unlink(temporary.c_str());
        return Fault(path, "cannot replace", cause);
    }
    SyncFolder(folder);
    // By now this write's own temporary has taken the target's name, so it cannot be among those
    // removed.
    RemoveStaleTemporaries(path);
    return std::nullopt;
}

// Tries ".damaged-1" to ".damaged-1000". Only a taken name leads to the next number; another
// failure, such as a missing file, ends the search at once.
std::optional<std::string> SetAside(const std::string& path)
{
    constexpr int attempts = 1000;
    for (int number = 1; number <= attempts; ++number)
    {
        std::string aside = path + ".damaged-" + std::to_string(number);
        if (RenameIfFree(path, aside))
            return aside;
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// True for folders too. A symbolic link is followed, so one that leads nowhere counts as absent.
bool Exists(const std::string& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0;
}

std::optional<FileVersion> Version(const std::string& path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    // The node tells two files apart even when time and size agree, as after a rename. The seconds
    // are widened before the multiplication so that it is done in 64 bits.
    return FileVersion{static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
                       static_cast<std::int64_t>(status.st_size), static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<std::int64_t> LastWriteTime(const std::string& path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(status.st_mtim.tv_sec);
}

bool Remove(const std::string& path)
{
    return std::remove(path.c_str()) == 0;
}

// Looks at the text alone, not at the disk. Whole segments between slashes of either kind are
// compared, so "a..b" passes, while "a/../b" fails although it would end up inside.
bool StaysInside(std::string_view relativePath)
{
    if (relativePath.empty())
        return true;
    // A C string ends at the first null character, so a system call would see a shorter path than
    // the one checked here.
    if (relativePath.find('\0') != std::string_view::npos)
        return false;
    const char first = relativePath.front();
    if (first == '/' || first == '\\')
        return false;
    // "C:" leads to a drive of its own on some systems, whatever follows.
    if (relativePath.size() >= 2 && relativePath[1] == ':' &&
        ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')))
        return false;
    std::size_t start = 0;
    while (start <= relativePath.size())
    {
        std::size_t end = relativePath.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = relativePath.size();
        if (relativePath.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace Engine::Files
