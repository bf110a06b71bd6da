// Node cache entries kept outside memory: the text of each entry's data in a
// file (an opened project file, or the file a study sets aside what the
// caches' budget lets go in), read again when a page asks for the node.
#pragma once

#include "app/node_cache.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace quendal_app {

// Where an entry's text lies, and a hash of it that tells the same text
// when it is read again.
struct StoredEntry {
    qint64 offset = 0;
    qint64 length = 0;
    std::uint64_t hash = 0;
};

// A hash of `size` bytes: fast (many gigabytes a second), and different
// for any change a disk or another program makes to them, but for chance.
std::uint64_t storedTextHash(const char* data, qsizetype size);

// Where stored entries are read from; read on several threads at once.
class StoredText {
public:
    virtual ~StoredText() = default;
    // The entry's text as it was stored; nothing when it can no longer be
    // read so (its bytes changed, or cannot be read).
    std::optional<QByteArray> read(const StoredEntry& entry) const;

protected:
    // The `length` bytes at `offset`; nothing when they cannot be read.
    virtual std::optional<QByteArray> readAt(qint64 offset, qint64 length) const = 0;
};

// Text held in memory.
class StoredTextInMemory final : public StoredText {
public:
    explicit StoredTextInMemory(QByteArray text) : text_(std::move(text)) {}

private:
    std::optional<QByteArray> readAt(qint64 offset, qint64 length) const override;
    QByteArray text_;
};

// What tells one state of a file from another: which file it is, its size
// and when it was last written.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;

    // Of an open file; nothing when the system does not tell.
    static std::optional<FileIdentity> of(int fd);
};

// A file other programs may touch, rename, move, replace, change or delete:
// read through a descriptor of its own, held open, so that its bytes stay
// readable wherever its name goes; each entry's hash tells whether the
// bytes read are still those stored.
class StoredTextInFile final : public StoredText {
public:
    // Reads the file open on `fd`, through a descriptor of its own that no
    // child process gets, closed with this object; null when `fd` is not
    // open to be read or the system gives none (`errno` says why).
    static std::shared_ptr<StoredTextInFile> open(int fd);
    ~StoredTextInFile() override;
    StoredTextInFile(const StoredTextInFile&) = delete;
    StoredTextInFile& operator=(const StoredTextInFile&) = delete;

private:
    explicit StoredTextInFile(int fd) : fd_(fd) {}
    std::optional<QByteArray> readAt(qint64 offset, qint64 length) const override;
    int fd_;
};

// A file of the program's own, to which texts are added: it has no name
// (nothing else sees it), and it is gone with this object or with the
// program, however that ends.
class StoredTextAside final : public StoredText {
public:
    // In `folder`; null when no such file can be made there, or when the
    // file is not known to be kept on a disk: one held in memory (a tmpfs,
    // or an overlay whose upper layer is one) would take the memory it is
    // meant to spare, outside every count.
    static std::shared_ptr<StoredTextAside> create(const QString& folder);
    ~StoredTextAside() override;
    StoredTextAside(const StoredTextAside&) = delete;
    StoredTextAside& operator=(const StoredTextAside&) = delete;

    // Adds `text` at the end; nothing when it could not be written whole.
    std::optional<StoredEntry> add(const QByteArray& text);

private:
    explicit StoredTextAside(int fd) : fd_(fd) {}
    std::optional<QByteArray> readAt(qint64 offset, qint64 length) const override;
    int fd_;
    qint64 end_ = 0;
};

// The entries of the node caches a project file keeps, by cache and node,
// and where their texts lie.
struct StoredEntries {
    std::shared_ptr<const StoredText> text;
    std::array<QHash<int, StoredEntry>, kSavedNodeCaches> entries;

    const StoredEntry* find(NodeCache cache, int node) const;
    void clear();
    // The entry as its cache holds it (a map for the hand strategy, a list
    // for the others), made from its text; invalid when there is none, or it
    // can no longer be read as it was stored.
    QVariant value(NodeCache cache, int node) const;
};

}  // namespace quendal_app
