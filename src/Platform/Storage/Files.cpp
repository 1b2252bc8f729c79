/*
 * Reads, replaces, appends to and sets aside files through system calls, telling the caller of
 * failure by the return value. WriteAtomic prepares the new content in a temporary file beside the
 * target and renames it into place, so a reader that opens the target finds the old content or the
 * new, not a mixture. The writing functions share Fail as their error exit, which cleans up, logs
 * and returns false.
 */
#include "Platform/Storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "Platform/Core/Log.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

constexpr int kMaxDamagedCopies = 1000;

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() { Close(); }
    // A copy would close the same number twice, the second time perhaps after the system had given
    // it to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    bool IsOpen() const { return _fd >= 0; }
    /// Closes now; a failing close can mean the data never reached the disk, so it is reported.
    bool Close() {
        if (_fd < 0) return true;
        const int result = ::close(_fd);
        // Forgotten even when closing failed, so the destructor does not close the number again.
        _fd = -1;
        return result == 0;
    }

private:
    int _fd;
};

std::string ErrorText(int error) { return std::generic_category().message(error); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes: if 10 of 16 are accepted, the next turn offers
        // the other 6. An interrupted call is simply repeated, and a result of 0 counts as failure
        // so that the loop cannot spin.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

/// A rename is only durable once the folder that holds the entry has been synced too.
bool SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.IsOpen() && ::fsync(dir.Get()) == 0;
}

// `error` is passed by value, so the caller's errno is captured before the removal here can change
// it. An empty `temporary` means there is nothing to remove.
bool Fail(const fs::path& path, const fs::path& temporary, std::string_view step, int error) {
    std::error_code ignored;
    if (!temporary.empty()) fs::remove(temporary, ignored);
    Log::Error("Cannot write \"{}\": {} failed: {}", path.string(), step, ErrorText(error));
    return false;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path, ReadStatus* status) {
    auto report = [&](ReadStatus value) {
        if (status) *status = value;
    };
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        // Only ENOENT counts as missing. A file that exists but may not be opened is Unreadable,
        // so a caller can tell it from one never written.
        report(errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable);
        return std::nullopt;
    }
    struct stat info {};
    // A folder can be opened for reading too, so the type is checked before any bytes are read.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        report(ReadStatus::Unreadable);
        return std::nullopt;
    }
    std::string bytes;
    // The size is only a hint for the allocation. The loop reads until the end, so a file that
    // grows meanwhile still comes back whole.
    bytes.reserve(size_t(info.st_size));
    char buffer[16 * 1024];
    while (true) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            report(ReadStatus::Unreadable);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, size_t(got));
    }
    report(ReadStatus::Ok);
    return bytes;
}

fs::path TemporaryFor(const fs::path& path) {
    // "saves/game.json" gives "saves/.game.json.writing". Staying in the same folder keeps the
    // rename within one file system, where it can replace the target in one step.
    return path.parent_path() / ("." + path.filename().string() + ".writing");
}

bool WriteAtomic(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path();
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        if (error) return Fail(path, {}, "creating the folder", error.value());
    }
    const fs::path temporary = TemporaryFor(path);
    // Truncating lets a temporary file left by an interrupted run be reused.
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.IsOpen()) return Fail(path, {}, "creating the temporary file", errno);
    if (!WriteAll(file.Get(), bytes)) return Fail(path, temporary, "writing", errno);
    // The content is synced before the rename gives it the target's name; in the other order, a
    // power loss could leave that name on incomplete content. Until the rename, each failure
    // leaves the old file untouched.
    if (::fsync(file.Get()) != 0) return Fail(path, temporary, "syncing", errno);
    if (!file.Close()) return Fail(path, temporary, "closing", errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return Fail(path, temporary, "renaming", errno);
    // The new content is in place; a folder that will not sync only weakens durability, so it is a warning.
    if (!SyncFolder(folder)) Log::Warning("Cannot sync the folder of \"{}\": {}", path.string(), ErrorText(errno));
    return true;
}

bool AppendLine(const fs::path& path, std::string_view line) {
    const fs::path folder = path.parent_path();
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        if (error) return Fail(path, {}, "creating the folder", error.value());
    }
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (!file.IsOpen()) return Fail(path, {}, "opening", errno);
    // Line and newline go into one buffer so that they are normally written by a single call, not
    // as two separate appends.
    std::string whole(line);
    whole += '\n';
    if (!WriteAll(file.Get(), whole)) return Fail(path, {}, "appending to", errno);
    return file.Close() || Fail(path, {}, "closing", errno);
}

fs::path KeepAside(const fs::path& path, std::string_view reason) {
    std::error_code error;
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        fs::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        // The link itself is examined, not its target, so even a dangling link counts as taken. A
        // rename would silently replace an existing copy: with -1 and -2 present, the file becomes
        // ".damaged-3".
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        fs::rename(path, aside, error);
        // A failed rename ends the search instead of trying the next number; the empty path
        // returned below tells the caller that the file was not moved.
        if (error) break;
        Log::Warning("Kept \"{}\" aside as \"{}\": {}", path.string(), aside.filename().string(), reason);
        return aside;
    }
    Log::Error("Cannot keep \"{}\" aside ({}): {}", path.string(), reason,
               error ? error.message() : "too many damaged copies");
    return {};
}

}  // namespace Files
