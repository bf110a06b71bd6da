/*
 * Checks storageOfMount against mount tables written in the /proc/self/mountinfo line format,
 * where each line gives a mount's id, its parent's id, a device, a root, a mount point, options,
 * optional tags, a "-" separator, the filesystem type, the source and the superblock options. Each
 * row appends or omits a mount with id 10 and says whether its files end up on a disk, in memory
 * or on something the table does not let the reader tell. Overlays are judged by following their
 * upperdir option to the mount that holds that path.
 */
#include "app/project_file/file_storage.h"

#include <QtTest>

using namespace quendal_app;

// What a mount keeps its files on, judged from the mount table.
class FileStorageTest : public QObject {
    Q_OBJECT

    // The table's line of an overlay, mount `id` at `point` on mount
    // `parent`, with `upper` given as its options give it.
    static QByteArray overlay(const char* id, const char* parent, const char* point,
                              const char* upper) {
        // The fields run in mountinfo order: `id`, `parent`, a device of 0:40, a root of "/", the
        // mount point, "rw", one optional tag, the "-" separator, type and source "overlay", then
        // superblock options whose upperdir is `upper` exactly as passed, still escaped.
        return QByteArray(id) + ' ' + parent + " 0:40 / " + point +
               " rw shared:7 - overlay overlay rw,lowerdir=/l,upperdir=" + upper + ",workdir=/w\n";
    }

private slots:
    // Mount 10 judged in the row's table.
    void judgedFromTheMountTable_data() {
        // Each row gives the whole table text and the judgement expected for mount 10.
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<FileStorage>("storage");
        // A disk at /, a tmpfs at /run and a disk at /srv.
        const QByteArray base =
            "1 0 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
            "2 1 0:24 / /run rw,nosuid master:1 - tmpfs tmpfs rw,size=4k\n"
            "3 1 254:1 /srv /srv rw - ext4 /dev/vdb rw,errors=continue\n";
        // The tail of a line after its mount point, shared by every tmpfs mount the rows add;
        // device numbers 0:x sit in front of it.
        const QByteArray tmpfs = " rw - tmpfs tmpfs rw\n";
        // Mount 10 is an ext4 mount at /data, parented to the root disk.
        QTest::newRow("a disk") << base + "10 1 254:2 / /data rw - ext4 /dev/vdc rw"
                                << FileStorage::Disk;
        QTest::newRow("a tmpfs") << base + "10 1 0:30 / /scratch" + tmpfs << FileStorage::Memory;
        QTest::newRow("an overlay on a tmpfs")
            << base + overlay("10", "1", "/home", "/run/upper") << FileStorage::Memory;
        QTest::newRow("an overlay on a disk")
            << base + overlay("10", "1", "/home", "/srv/upper") << FileStorage::Disk;
        // A space in a mount point is written as the octal escape \040, in the mount point field
        // and in the option alike, so the upper path must be unescaped before it can meet the
        // tmpfs at /media/my disk.
        QTest::newRow("an upper layer whose path has a space")
            << base + "11 1 0:41 / /media/my\\040disk" + tmpfs +
                   overlay("10", "1", "/home", "/media/my\\040disk/u")
            << FileStorage::Memory;
        // The mount point is written with its comma plainly, but the upperdir option escapes its
        // characters, since a bare comma would split the options; the reader must unescape both to
        // match them.
        QTest::newRow("an upper layer whose path has a comma")
            << base + "11 1 0:41 / /media/a,b" + tmpfs +
                   overlay("10", "1", "/home", "/media/a\\134\\054b/u")
            << FileStorage::Memory;
        // Mount 10's upper lies under /var, itself an overlay whose upper lies under the tmpfs at
        // /run, so the judgement follows two overlays down to memory.
        QTest::newRow("an overlay on an overlay on a tmpfs")
            << base + overlay("11", "1", "/var", "/run/var") +
                   overlay("10", "1", "/home", "/var/upper")
            << FileStorage::Memory;
        // /cowboy/upper only shares the first characters of /cow; a match that compared bare
        // prefixes would say memory, while the path really falls to the ext4 root.
        QTest::newRow("an upper layer under a mount point's name, not under it")
            << base + "11 1 0:41 / /cow" + tmpfs + overlay("10", "1", "/home", "/cowboy/upper")
            << FileStorage::Disk;
        // Mount 11 is a tmpfs stacked on /srv with the disk mount 3 as its parent, so for
        // /srv/upper the later mount on top is the one that counts.
        QTest::newRow("an upper layer on a tmpfs mounted over a disk")
            << base + "11 3 0:41 / /srv" + tmpfs + overlay("10", "1", "/home", "/srv/upper")
            << FileStorage::Memory;
        // The overlay sits at /srv over mount 3, and its upper /srv/.upper is judged by the disk
        // beneath, not by the overlay that covers that path.
        QTest::newRow("an upper layer on the disk the overlay is mounted over")
            << base + overlay("10", "3", "/srv", "/srv/.upper") << FileStorage::Disk;
        // Inside a container, whose root is the overlay, the upper layer's
        // path is the host's.
        QTest::newRow("an upper layer the table does not show")
            << overlay("10", "9", "/", "/var/lib/o/diff") + "11 10 0:41 / /dev" + tmpfs
            << FileStorage::Unknown;
        // Options give lowerdir only, so nothing is written anywhere and the storage cannot be
        // told.
        QTest::newRow("an overlay with no upper layer")
            << base + "10 1 0:40 / /usr ro - overlay overlay ro,lowerdir=/a:/b"
            << FileStorage::Unknown;
        // The base table has no mount 10 at all.
        QTest::newRow("no such mount") << base << FileStorage::Unknown;
    }

    void judgedFromTheMountTable() {
        QFETCH(QByteArray, table);
        QFETCH(FileStorage, storage);
        // Every row asks about mount id 10.
        QCOMPARE(storageOfMount(table, 10), storage);
    }
};

QTEST_GUILESS_MAIN(FileStorageTest)
#include "file_storage_test.moc"
