#include "platform/store/preference_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/engine/log.h"
#include "platform/store/file_kind.h"
#include "platform/store/temporary_name.h"

namespace cc {

namespace {

std::string errorText(int err) { return std::strerror(err); }

// "20240131-235959" in local time, for the name of a file moved aside.
std::string timestamp() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// What one read of the store's file found.
struct FileRead {
    int err = 0;          // 0, ENOENT when there is none, EFBIG when too large, another errno
    bool special = false;  // something other than a regular file is there (err is then 0)
    mode_t mode = 0;
    struct stat identity {};  // of the file read, to tell whether it was replaced since
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Reads a whole regular file. A named pipe, a device or a socket (or a link to one) is not opened
// for reading at all: O_NONBLOCK keeps the open of a pipe from waiting for a writer forever.
FileRead readWholeFile(const std::string& path, std::string& out) {
    FileRead r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        r.err = errno;
        return r;
    }
    if (fstat(fd, &r.identity) != 0) {
        r.err = errno;
        ::close(fd);
        return r;
    }
    r.mode = r.identity.st_mode;
    if (!S_ISREG(r.mode)) {
        r.special = true;
        ::close(fd);
        return r;
    }
    if (size_t(r.identity.st_size) > PreferenceFile::kMaxFileBytes) {
        ::close(fd);
        r.err = EFBIG;
        return r;
    }
    out.clear();
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.err = errno;
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        out.append(buf, size_t(n));
        if (out.size() > PreferenceFile::kMaxFileBytes) {
            ::close(fd);
            r.err = EFBIG;
            return r;
        }
    }
    ::close(fd);
    return r;
}

// "a named pipe", or "a symbolic link to a named pipe" when the store's name is a link.
std::string describeSpecial(const std::string& path, mode_t mode) {
    struct stat link {};
    const bool viaLink = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    return viaLink ? "a symbolic link to " + fileKindName(mode) : fileKindName(mode);
}

// Removes temporary files that writers which no longer run left behind (a kill during a flush).
void removeStaleTemporaries(const std::string& directory, const std::string& fileName) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(directory, ec)) {
        const std::optional<long> pid = temporaryNameWriter(e.path().filename().string(), fileName);
        if (!pid) continue;
        if (*pid > 0 && (::kill(pid_t(*pid), 0) == 0 || errno != ESRCH)) continue;  // its writer may still run
        std::filesystem::remove(e.path(), ec);
    }
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string directory) : directory_(std::move(directory)) {
    if (directory_.empty()) return;
    path_ = (std::filesystem::path(directory_) / kFileName).string();
    load();
}

PreferenceStore::~PreferenceStore() { flush(); }

void PreferenceStore::load() {
    std::string text;
    FileRead read;
    std::optional<PreferenceMap> parsed;
    // A file that does not parse is read again after a moment: if another writer replaced it in
    // between, what it wrote is read instead, and only a file that stays the same is judged damaged.
    bool settled = false;  // the unparsable file stayed the same while we looked
    for (int attempt = 0; attempt < 5 && !settled; ++attempt) {
        read = readWholeFile(path_, text);
        if (read.err != 0 || read.special) break;
        parsed = PreferenceFile::parse(text);
        if (parsed) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        struct stat now {};
        settled = ::stat(path_.c_str(), &now) == 0 && sameFile(now, read.identity);
    }
    const int err = read.err;
    if (err == ENOENT || err == ENOTDIR) {  // nothing there yet (a flush will say if it cannot be made)
        loadResult_ = LoadResult::FRESH;
        writable_ = true;
        removeStaleTemporaries(directory_, std::string(kFileName));
        return;
    }
    if (read.special) {
        // Never read from, write to or replace a pipe or a device someone put at the store's name.
        loadResult_ = LoadResult::NOT_A_FILE;
        logWarning("preferences: " + path_ + " is " + describeSpecial(path_, read.mode) +
                   ", not a file the game can keep progress in; progress is kept in memory only this session");
        return;
    }
    if (parsed) {
        entries_ = std::move(*parsed);
        loadResult_ = LoadResult::LOADED;
        writable_ = true;
        removeStaleTemporaries(directory_, std::string(kFileName));
        return;
    }
    if (err != 0 && err != EFBIG) {
        // Something is there that we cannot read: never write over it.
        loadResult_ = LoadResult::UNREADABLE;
        logWarning("preferences: cannot read " + path_ + " (" + errorText(err) +
                   "); progress is kept in memory only this session");
        return;
    }
    if (err == 0 && !settled) {
        loadResult_ = LoadResult::UNREADABLE;
        logWarning("preferences: " + path_ + " keeps changing while it is read (another program is writing it); "
                   "progress is kept in memory only this session");
        return;
    }
    // A garbled file: keep it for inspection under a new name and start from defaults.
    const std::string base = path_ + ".unreadable-" + timestamp();
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec) && n < 1000; ++n)
        aside = base + "-" + std::to_string(n);
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        loadResult_ = LoadResult::UNREADABLE;
        logWarning("preferences: " + path_ + " is damaged and cannot be moved aside (" + errorText(errno) +
                   "); progress is kept in memory only this session");
        return;
    }
    movedAsidePath_ = aside;
    loadResult_ = LoadResult::MOVED_ASIDE;
    writable_ = true;
    logWarning("preferences: " + path_ + " is damaged; it was kept as " + aside +
               " and the game starts from defaults");
}

bool PreferenceStore::hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

const std::string* PreferenceStore::find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = find(key);
    return v ? *v : std::string(defaultValue);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::string(value));
    } else if (it->second != value) {
        it->second.assign(value);
    } else {
        return;
    }
    dirty_ = true;
}

void PreferenceStore::deleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

bool PreferenceStore::releaseFlushes() {
    if (holds_ > 0) --holds_;
    return holds_ > 0 || flush();
}

bool PreferenceStore::flush() {
    if (!dirty_ || holds_ > 0) return true;
    if (path_.empty()) {
        dirty_ = false;  // memory only: there is no disk to reach
        return true;
    }
    if (!writable_) return false;
    std::string error;
    if (!writeFile(PreferenceFile::serialize(entries_), error)) {
        reportWriteFailure(error);
        return false;
    }
    dirty_ = false;
    return true;
}

bool PreferenceStore::writeFile(const std::string& text, std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec) {
        error = "cannot create " + directory_ + ": " + ec.message();
        return false;
    }
    // A name of its own, made new (never a file or a link already there).
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
        temp = temporaryName(path_);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot create " + temp + ": " + errorText(errno);
        return false;
    }
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const int writeErr = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error = "cannot write " + temp + ": " + errorText(written ? errno : writeErr);
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        error = "cannot replace " + path_ + ": " + errorText(errno);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk only when the directory is synced.
    const int dirFd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void PreferenceStore::reportWriteFailure(const std::string& error) {
    if (writeFailureReported_) return;
    writeFailureReported_ = true;
    logWarning("preferences: " + error + "; progress is kept in memory and saved when the disk allows");
}

}  // namespace cc
