/*
 * Maps a mode's type bits to a phrase with its article, ready to follow "is" in a message.
 */
#include "platform/store/file_kind.h"

#include <sys/stat.h>

namespace cc {

std::string fileKindName(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    // Matches a mode taken with lstat; stat follows the link and reports its target.
    if (S_ISLNK(mode)) return "a symbolic link";
    return "a special file";
}

}  // namespace cc
