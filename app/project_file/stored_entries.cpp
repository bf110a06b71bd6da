/*
 * Keeps node cache texts at offsets of a file or of memory and reads them back checked.
 * `StoredTextAside::add` appends a text with `pwrite` and returns its offset, length and hash as a
 * `StoredEntry`. `StoredText::read` has the subclass's `readAt` fetch those bytes, then turns them
 * down unless both their size and their hash match the entry. `StoredEntries` looks up an entry by
 * cache and node and parses its text as JSON into a variant. On the read paths, a failed read or
 * allocation gives nothing rather than an exception.
 */
#include "app/project_file/stored_entries.h"

#include "app/project_file/file_storage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal_app {

namespace {

// Each xor-shift and multiply spreads every input bit over the whole word, so that nearby inputs
// give unrelated hashes.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    return x ^ (x >> 33);
}

// The `length` bytes at `offset` of an open file; nothing when fewer are there.
std::optional<QByteArray> readWholeAt(int fd, qint64 offset, qint64 length) {
    // `pread` leaves the descriptor's file offset alone, so several threads can read one
    // descriptor at once without seeking.
    QByteArray text(length, Qt::Uninitialized);
    for (qint64 done = 0; done < length;) {
        const ssize_t n =
            ::pread(fd, text.data() + done, static_cast<std::size_t>(length - done), offset + done);
        // An interrupted read is retried. End of file (0) or an error gives nothing, so a file
        // truncated since the text was stored never yields a short text.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return std::nullopt;
        }
        done += n;
    }
    return text;
}

}  // namespace

std::uint64_t storedTextHash(const char* data, qsizetype size) {
    // Four lanes side by side, so that the multiplications overlap.
    static constexpr std::uint64_t kOdd[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full,
                                              0x165667B19E3779F9ull, 0xD6E8FEB86659FD93ull};
    // The lanes start from rotated constants, so no two lanes begin alike.
    std::uint64_t lanes[4] = {kOdd[1], kOdd[2], kOdd[3], kOdd[0]};
    const auto n = static_cast<std::size_t>(size);
    std::size_t i = 0;
    // For example, 45 bytes take one round of 32 here, then one 8-byte word into lane 0 (i = 40),
    // and leave 5 bytes for the tail.
    for (; i + 32 <= n; i += 32) {
        for (int k = 0; k < 4; ++k) {
            std::uint64_t word;
            // `memcpy` reads a word at any alignment, in the machine's byte order.
            std::memcpy(&word, data + i + 8 * static_cast<std::size_t>(k), 8);
            lanes[k] = std::rotl((lanes[k] ^ word) * kOdd[k], 31);
        }
    }
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        lanes[0] = std::rotl((lanes[0] ^ word) * kOdd[0], 31);
    }
    std::uint64_t tail = 0;
    for (std::size_t shift = 0; i < n; ++i, shift += 8) {
        tail |= std::uint64_t{static_cast<unsigned char>(data[i])} << shift;
    }
    // The size is folded in beside the tail: "a" and "a\0" give the same tail 0x61, but their
    // sizes of 1 and 2 tell them apart.
    std::uint64_t hash = mix(static_cast<std::uint64_t>(size) ^ tail);
    for (const std::uint64_t lane : lanes) {
        hash = mix(hash ^ lane);
    }
    return hash;
}

std::optional<QByteArray> StoredText::read(const StoredEntry& entry) const {
    // Negative fields, as a damaged file may give, are refused before any read or allocation.
    if (entry.offset < 0 || entry.length < 0) {
        return std::nullopt;
    }
    try {
        std::optional<QByteArray> text = readAt(entry.offset, entry.length);
        if (!text || text->size() != entry.length ||
            storedTextHash(text->constData(), text->size()) != entry.hash) {
            return std::nullopt;
        }
        return text;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<QByteArray> StoredTextInMemory::readAt(qint64 offset, qint64 length) const {
    if (offset + length > text_.size()) {
        return std::nullopt;
    }
    return text_.mid(offset, length);
}

std::optional<FileIdentity> FileIdentity::of(int fd) {
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        return std::nullopt;
    }
    // The nanoseconds tell apart two writes within the same second.
    return FileIdentity{info.st_dev, info.st_ino, static_cast<qint64>(info.st_size),
                        static_cast<std::int64_t>(info.st_mtim.tv_sec), info.st_mtim.tv_nsec};
}

std::shared_ptr<StoredTextInFile> StoredTextInFile::open(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) {
        return nullptr;
    }
    // The access mode is a field, not bits: `O_RDONLY` is 0, so it is compared after masking.
    if ((flags & O_ACCMODE) == O_WRONLY) {
        errno = EBADF;  // not open to be read
        return nullptr;
    }
    // The duplicate gets close-on-exec in the same call, so no child process started in between
    // can inherit it, and the caller keeps its own descriptor.
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) {
        return nullptr;
    }
    return std::shared_ptr<StoredTextInFile>(new StoredTextInFile(own));
}

StoredTextInFile::~StoredTextInFile() {
    ::close(fd_);
}

std::optional<QByteArray> StoredTextInFile::readAt(qint64 offset, qint64 length) const {
    return readWholeAt(fd_, offset, length);
}

std::shared_ptr<StoredTextAside> StoredTextAside::create(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return nullptr;
    }
    const QByteArray where = QFile::encodeName(folder);
    int fd = -1;
#ifdef O_TMPFILE
    // The file is made without a name in `folder`, and it disappears when its last descriptor
    // closes.
    fd = ::open(where.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
    if (fd < 0) {
        // A file system without unnamed files: a named one, its name removed at once.
        QByteArray name = where + "/tessaval-aside-XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            return nullptr;
        }
        ::unlink(name.constData());
    }
    if (storageOfFile(fd) != FileStorage::Disk) {
        ::close(fd);
        return nullptr;
    }
    return std::shared_ptr<StoredTextAside>(new StoredTextAside(fd));
}

StoredTextAside::~StoredTextAside() {
    ::close(fd_);
}

std::optional<StoredEntry> StoredTextAside::add(const QByteArray& text) {
    // A short write goes on from where it stopped, at `end_ + done`.
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t n = ::pwrite(fd_, text.constData() + done,
                                   static_cast<std::size_t>(text.size() - done), end_ + done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return std::nullopt;
        }
        done += n;
    }
    const StoredEntry entry{end_, text.size(), storedTextHash(text.constData(), text.size())};
    // `end_` moves only after a whole write, so the bytes of a failed add lie past `end_` and the
    // next add writes over them.
    end_ += text.size();
    return entry;
}

std::optional<QByteArray> StoredTextAside::readAt(qint64 offset, qint64 length) const {
    // Bytes past `end_` belong to no entry, perhaps to a failed add.
    if (offset + length > end_) {
        return std::nullopt;
    }
    return readWholeAt(fd_, offset, length);
}

const StoredEntry* StoredEntries::find(NodeCache cache, int node) const {
    const auto k = static_cast<std::size_t>(cache);
    if (k >= entries.size()) {
        return nullptr;
    }
    const auto it = entries[k].constFind(node);
    // The pointer stays valid only until this hash is changed.
    return it == entries[k].cend() ? nullptr : &*it;
}

void StoredEntries::clear() {
    // The descriptor closes only when the last holder of `text` lets it go.
    text.reset();
    for (QHash<int, StoredEntry>& cache : entries) {
        cache.clear();
    }
}

QVariant StoredEntries::value(NodeCache cache, int node) const {
    const StoredEntry* entry = find(cache, node);
    if (entry == nullptr || !text) {
        return {};
    }
    try {
        const std::optional<QByteArray> bytes = text->read(*entry);
        if (!bytes) {
            return {};
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
        if (error.error != QJsonParseError::NoError) {
            return {};
        }
        // A text of the wrong JSON shape for its cache gives an invalid value, as an unreadable
        // one does.
        if (cache == NodeCache::HandStrategy) {
            return document.isObject() ? QVariant(document.object().toVariantMap()) : QVariant();
        }
        return document.isArray() ? QVariant(document.array().toVariantList()) : QVariant();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace quendal_app
