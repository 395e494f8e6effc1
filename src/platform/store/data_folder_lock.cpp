#include "platform/store/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/store/file_kind.h"

namespace cc {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        problem_ = "cannot create the folder: " + ec.message();
        return;
    }
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // O_NONBLOCK: a named pipe planted at the lock's name must not stop the game at its open.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        problem_ = "cannot open " + path + ": " + std::strerror(errno);
        return;
    }
    struct stat st {};
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem_ = path + " is " + fileKindName(st.st_mode) + ", not a lock file";
        ::close(fd_);
        fd_ = -1;
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            result_ = Result::IN_USE;
            char buf[32] = {};
            if (::pread(fd_, buf, sizeof buf - 1, 0) > 0) holderPid_ = std::strtol(buf, nullptr, 10);
        } else {
            problem_ = "cannot lock " + path + ": " + std::strerror(errno);
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    result_ = Result::HELD;
    // The holder's id, for the message a second game shows. Only the lock matters; the text is a hint.
    const std::string pid = std::to_string(long(::getpid())) + "\n";
    if (::ftruncate(fd_, 0) == 0) {
        const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
        (void)written;
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock; the file stays for the next game
}

std::string DataFolderLock::message(const std::string& folder) const {
    switch (result_) {
        case Result::HELD: return {};
        case Result::IN_USE:
            return "the data folder " + folder + " is in use by another Close Call" +
                   (holderPid_ > 0 ? " (process " + std::to_string(holderPid_) + ")" : std::string()) +
                   "; close it first, or start this one with another --data-dir";
        case Result::UNAVAILABLE: break;
    }
    return "the data folder " + folder + " cannot be locked (" + problem_ + ")";
}

}  // namespace cc
