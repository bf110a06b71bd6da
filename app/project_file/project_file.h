// Project files: the spot, its result, the cached node queries, the node
// locks and the last solve map in one JSON object. What a file holds, and
// the functions that write and read it; the controller only hands its state
// over and takes it back.
#pragma once

#include "app/node_cache.h"
#include "app/node_records.h"
#include "app/project_file/stored_entries.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <array>
#include <functional>
#include <memory>

namespace quendal_app {

struct ProjectFileContents {
    QVariantMap project;  // the set-up page's state
    bool hasResults = false;
    QString summary;
    double startingPot = 0, exploitability = 0, evOop = 0, evIp = 0;
    int iterations = 0;
    QVariantList rootActions;
    std::shared_ptr<const NodeRecords> records;
    // The node caches' entries kept as text (a file's own, read where they
    // lie; written again as they are, before any other entry of the node).
    StoredEntries stored;
    // Entries held in memory.
    QHash<int, QVariantMap> handStrategy;
    QHash<int, QVariantList> actionStats, handCombos, handBuckets, seatOop, seatIp;
    // Nodes the file keeps besides those above, by cache: their entries
    // (and those of stored ones that can no longer be read) are made again
    // as the file is written (`makeEntry`, called on the writer's threads,
    // an invalid value or an exception when it cannot, which fails the
    // write), a few at a time, after the others.
    std::array<QList<int>, kSavedNodeCaches> studied;
    std::function<QVariant(NodeCache cache, int node)> makeEntry;
    QVariantList locks;  // one map per lock row
    QVariantMap lastUiCfg;
};

// How a large file is read and written: on `threads` threads, its large
// arrays checked in pieces of `piece` bytes, its nodes read and written in
// blocks of `blockNodes` nodes, the node caches' entries (each far larger
// than a node) written in blocks of `blockEntries`. The bytes written and
// what is read are the same for any of these.
struct ProjectFileWork {
    int threads = 1;
    qsizetype piece = qsizetype(4) << 20;
    std::size_t blockNodes = 4096;
    std::size_t blockEntries = 2;
};

// Writes the file's text into `out`; false once a write failed, or a node's
// entry could not be made again (memory ran out, or a stored one's file
// changed): the reason in `reason`, or, when that is empty, in the device's
// error. What was written is then not a file to keep. `written`, when
// given, learns where in the file each node cache entry's data lies.
bool writeProjectFile(QIODevice& out, const ProjectFileContents& contents,
                      const ProjectFileWork& work, QString& reason,
                      std::array<QHash<int, StoredEntry>, kSavedNodeCaches>* written = nullptr);

// Reads and checks a file's bytes into `contents`: empty on success, else
// the message for the user ("Invalid project file: …" and the like), and
// then `contents` is not to be used. The node caches' entries are not made:
// `contents.stored` learns where each one's data lies in `bytes`, and where
// to read it from is the caller's to tell.
QString readProjectFile(const QByteArray& bytes, ProjectFileContents& contents,
                        const ProjectFileWork& work = {});

// The text of a node cache entry's data as a project file holds it.
QByteArray nodeCacheDataText(const QVariant& data);

}  // namespace quendal_app
