#include "app/project_file/file_storage.h"

#include <QFile>
#include <QList>
#include <linux/magic.h>
#include <optional>
#include <sys/vfs.h>

namespace quendal_app {

namespace {

// Overlays whose upper layer lies on another overlay, followed this deep.
constexpr int kMaxOverlays = 8;

// A line of the mount table: the fields a judgement reads.
struct Mount {
    int id = -1;
    int parent = -1;
    QByteArray point;  // where it is mounted
    QByteArray type;
    QByteArray upper;  // an overlay's upper layer; empty when it has none
};

// A field with the table's escapes read back: a backslash and three octal
// digits stand for a space, a tab, a line break or a backslash, and in an
// option's value also for a comma.
QByteArray unescaped(const QByteArray& field) {
    QByteArray text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto octal = [&](qsizetype k) { return field[k] >= '0' && field[k] <= '7'; };
        if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) &&
            octal(i + 3)) {
            text.append(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                          (field[i + 3] - '0')));
            i += 3;
        } else {
            text.append(field[i]);
        }
    }
    return text;
}

// A layer's path as the overlay was given it, its own escapes read back: a
// backslash keeps the character after it (a comma, say) as it is.
QByteArray layerPath(const QByteArray& option) {
    QByteArray path;
    for (qsizetype i = 0; i < option.size(); ++i) {
        if (option[i] == '\\' && i + 1 < option.size()) {
            ++i;
        }
        path.append(option[i]);
    }
    return path;
}

// The table's mounts; lines it cannot read are left out.
QList<Mount> mounts(const QByteArray& mountInfo) {
    QList<Mount> table;
    for (const QByteArray& line : mountInfo.split('\n')) {
        // id, parent, device, root, mount point, options, optional fields,
        // "-", type, source, the file system's options
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-", 6);
        if (dash < 0 || dash + 3 >= fields.size()) {
            continue;
        }
        Mount mount;
        bool idRead = false, parentRead = false;
        mount.id = fields[0].toInt(&idRead);
        mount.parent = fields[1].toInt(&parentRead);
        if (!idRead || !parentRead) {
            continue;
        }
        mount.point = unescaped(fields[4]);
        mount.type = unescaped(fields[dash + 1]);
        for (const QByteArray& option : fields[dash + 3].split(',')) {
            if (option.startsWith("upperdir=")) {
                mount.upper = layerPath(unescaped(option.sliced(9)));
            }
        }
        table.append(std::move(mount));
    }
    return table;
}

// Whether `path` lies under the mount point `point`, component by component.
bool under(const QByteArray& path, const QByteArray& point) {
    if (point == "/") {
        return path.startsWith('/');
    }
    return path.startsWith(point) && (path.size() == point.size() || path[point.size()] == '/');
}

// The mount `path` lies on, as the table shows it, other than `except`: the
// one with the longest mount point above it, and of mounts on the same
// point, the one mounted over the others.
const Mount* holding(const QList<Mount>& table, const QByteArray& path, const Mount& except) {
    const Mount* found = nullptr;
    for (const Mount& mount : table) {
        if (&mount == &except || !under(path, mount.point)) {
            continue;
        }
        if (found == nullptr || mount.point.size() > found->point.size() ||
            (mount.point == found->point && found->parent != mount.id)) {
            found = &mount;
        }
    }
    return found;
}

// File systems whose files are memory: shared memory (tmpfs and the
// device folder's devtmpfs), ramfs, the kernel's first root (rootfs, one of
// those) and huge pages.
bool heldInMemory(const QByteArray& type) {
    return type == "tmpfs" || type == "ramfs" || type == "devtmpfs" || type == "rootfs" ||
           type == "hugetlbfs";
}

FileStorage storageOf(const QList<Mount>& table, const Mount& mount, int overlays) {
    if (heldInMemory(mount.type)) {
        return FileStorage::Memory;
    }
    if (mount.type != "overlay") {
        return FileStorage::Disk;
    }
    if (mount.upper.isEmpty() || overlays >= kMaxOverlays) {
        return FileStorage::Unknown;
    }
    const Mount* upper = holding(table, mount.upper, mount);
    return upper != nullptr ? storageOf(table, *upper, overlays + 1) : FileStorage::Unknown;
}

// The mount id /proc/self/fdinfo gives an open file (since Linux 3.15).
std::optional<int> mountIdOf(int fd) {
    QFile info(QString("/proc/self/fdinfo/%1").arg(fd));
    if (fd < 0 || !info.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("mnt_id:")) {
            bool read = false;
            const int id = line.sliced(7).trimmed().toInt(&read);
            return read ? std::optional<int>(id) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

FileStorage storageOfMount(const QByteArray& mountInfo, int mountId) {
    const QList<Mount> table = mounts(mountInfo);
    for (const Mount& mount : table) {
        if (mount.id == mountId) {
            return storageOf(table, mount, 0);
        }
    }
    return FileStorage::Unknown;
}

FileStorage storageOfFile(int fd) {
    QFile mountInfo("/proc/self/mountinfo");
    if (const std::optional<int> id = mountIdOf(fd); id && mountInfo.open(QIODevice::ReadOnly)) {
        return storageOfMount(mountInfo.readAll(), *id);
    }
    struct statfs fileSystem {};
    if (::fstatfs(fd, &fileSystem) != 0) {
        return FileStorage::Unknown;
    }
    switch (fileSystem.f_type) {
        case TMPFS_MAGIC:
        case RAMFS_MAGIC:
            return FileStorage::Memory;
        case OVERLAYFS_SUPER_MAGIC:
            return FileStorage::Unknown;  // its upper layer is not known
        default:
            return FileStorage::Disk;
    }
}

}  // namespace quendal_app
