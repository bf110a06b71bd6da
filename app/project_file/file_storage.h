// What a file's bytes are kept on: a disk, or memory, where a file takes
// memory that no count of the program's sees. Judged by what the file
// system really is: an overlay keeps what is written to it on its upper
// layer, wherever that lies.
#pragma once

#include <QByteArray>

namespace quendal_app {

enum class FileStorage {
    Disk,
    Memory,   // a tmpfs or the like, or an overlay whose upper layer is one
    Unknown,  // an overlay with no upper layer, or one the mount table does not show
};

// What the mount `mountId` keeps its files on, by the mount table
// `mountInfo` (as /proc/self/mountinfo gives it); Unknown when the table
// has no such mount.
FileStorage storageOfMount(const QByteArray& mountInfo, int mountId);

// What the file open on `fd` is kept on, by its mount in this process's
// mount table; where the system gives no table, by its file system's kind
// alone (an overlay is then Unknown).
FileStorage storageOfFile(int fd);

}  // namespace quendal_app
