#include "platform/store/preference_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/engine/log.h"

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

// Reads a whole regular file. 0 on success, ENOENT when there is none, another errno otherwise;
// EFBIG when it is larger than a preference file can be.
int readWholeFile(const std::string& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno ? errno : EISDIR;
        ::close(fd);
        return err;
    }
    if (size_t(st.st_size) > PreferenceFile::kMaxFileBytes) {
        ::close(fd);
        return EFBIG;
    }
    out.clear();
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return err;
        }
        if (n == 0) break;
        out.append(buf, size_t(n));
        if (out.size() > PreferenceFile::kMaxFileBytes) {
            ::close(fd);
            return EFBIG;
        }
    }
    ::close(fd);
    return 0;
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
    const int err = readWholeFile(path_, text);
    if (err == ENOENT || err == ENOTDIR) {  // nothing there yet (a flush will say if it cannot be made)
        loadResult_ = LoadResult::FRESH;
        writable_ = true;
        return;
    }
    std::optional<PreferenceMap> parsed;
    if (err == 0) parsed = PreferenceFile::parse(text);
    if (parsed) {
        entries_ = std::move(*parsed);
        loadResult_ = LoadResult::LOADED;
        writable_ = true;
        return;
    }
    if (err != 0 && err != EFBIG) {
        // Something is there that we cannot read: never write over it.
        loadResult_ = LoadResult::UNREADABLE;
        logWarning("preferences: cannot read " + path_ + " (" + errorText(err) +
                   "); progress is kept in memory only this session");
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
    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
