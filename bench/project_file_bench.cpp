// Saves and opens project files as the home page does (saveProject and
// loadProject on the calling thread), several times each, and prints each
// file's size and times.
//
//   project_file_bench [REPEATS] [THREADS] [SPOT] [PROJECT_PATH]
//
// SPOT is `small`, `large`, `all` (the default: both), `studied`, `long` or
// `aside`:
// - small: Ks 7h 2d, pot 100, stack 100, OOP "QQ+, AKs, KQs, 77, 22", IP
//   "JJ-TT, AQs, K9s, 76s", a 33% bet and a 100% raise for both seats on
//   every street, 50 iterations (282,206 nodes, about 78 MB);
// - large: Ks 7h 2d, pot 100, stack 300, OOP "AA, KK, AKs", IP "QQ, JJ,
//   AQs", bets of 33% and 75% and raises of 60% and 120% for both seats on
//   every street, 10 iterations (2,160,908 nodes, about 594 MB);
// - studied: a wide turn, Ks Qd 7h 4c, pot 10, stack 100, both ranges "22+,
//   A2+, K2+, Q2+", bets of 33% and 75% and all-in raises, 3 iterations; the
//   results page's queries (combos, statistics, strategy, buckets) are asked
//   for its first 1,000 decision nodes, far past what the node caches keep,
//   before the saves. Its line gives each save's peak memory above the
//   resident size before it, and the studied nodes the reopened file holds.
// - long: a long study of a wide turn, Ks Qd 7h 4c, pot 10, stack 60, both
//   ranges "22+, A2s+, K2s+, Q2s+, J2s+, T2s+, 92s+, 82s+, 72s+, 62s+,
//   52s+, 42s+, 32s, A2o+, K2o+, Q2o+, J2o+, T2o+, 92o+, 82o+", bets of
//   33% and 75% and all-in raises, 3 iterations; the six queries a project
//   keeps (combos, statistics, strategy, buckets, both seats' combos) are
//   asked for its first 1,200 decision nodes, then it is saved REPEATS
//   times and opened REPEATS times, each into a fresh controller. Its line
//   gives the study's time, each save's time and peak memory above the
//   resident size before it, each open's time and the heap (malloc's bytes
//   in use) and resident size the opened program grew by, the heap after
//   every studied node was shown in it, how many of the studied nodes the
//   file shows with the answers of the study, and the time to save the
//   opened project again (and whether that gives the same bytes).
// - aside: the long study alone, of the first NODES decision nodes (the
//   fourth argument, default 300), not saved. Its line gives the entries the
//   caches' budget let go that the study set aside, the size of their file,
//   and what the study grew the used bytes of the file system under the
//   cache folder by, read while the program holds them.
// Each spot is solved once; the root's queries are asked first, as the
// results page does before a save. Each open goes into a fresh controller.
// Then the file is opened once more into the controller that holds the
// solve (`open_over_solve_ms`, the user's case), and the opened project is
// saved again beside it: `resaved_identical` tells whether that gives the
// same bytes. One JSON line per spot, then a table of the best and median
// times per spot. PROJECT_PATH (one spot only) keeps the file there.
#include "app/app_controller.h"
#include "app/process_memory.h"
#include "bench_machine.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <vector>

namespace {

struct Spot {
    const char* name;
    double stack;
    const char* oop_range;
    const char* ip_range;
    const char* bets;
    const char* raises;
    int iterations;
};

constexpr Spot kSpots[] = {
    {"small", 100.0, "QQ+, AKs, KQs, 77, 22", "JJ-TT, AQs, K9s, 76s", "33", "100", 50},
    {"large", 300.0, "AA, KK, AKs", "QQ, JJ, AQs", "33, 75", "60, 120", 10},
};

// The same sizes for both seats on every street.
void fillSizing(QVariantMap& cfg, const char* bets, const char* raises) {
    for (const char* seat : {"oop", "ip"}) {
        for (const char* street : {"flop", "turn", "river"}) {
            const QString prefix = QString("%1_%2").arg(seat, street);
            cfg[prefix + "_bet_sizes"] = bets;
            cfg[prefix + "_raise_sizes"] = raises;
        }
    }
}

QVariantMap spotMap(const Spot& spot, int threads) {
    QVariantMap cfg{{"board", "Ks7h2d"},
                    {"starting_pot", 100.0},
                    {"effective_stack", spot.stack},
                    {"max_iterations", spot.iterations},
                    {"target_exploitability", 0.0},
                    {"thread_count", threads},
                    {"oop_range", spot.oop_range},
                    {"ip_range", spot.ip_range}};
    fillSizing(cfg, spot.bets, spot.raises);
    return cfg;
}

QVariantMap studiedMap(int threads) {
    QVariantMap cfg{{"board", "KsQd7h4c"},
                    {"starting_pot", 10.0},
                    {"effective_stack", 100.0},
                    {"starting_street", "turn"},
                    {"max_iterations", 3},
                    {"target_exploitability", 0.0},
                    {"thread_count", threads},
                    {"oop_range", "22+, A2+, K2+, Q2+"},
                    {"ip_range", "22+, A2+, K2+, Q2+"}};
    fillSizing(cfg, "33, 75", "a");
    return cfg;
}

// Starts the solve and runs the event loop until it has ended.
void solve(QCoreApplication& app, quendal_app::AppController& controller, const QVariantMap& cfg) {
    const auto connection =
        QObject::connect(&controller, &quendal_app::AppController::runningChanged, [&] {
            if (!controller.running()) {
                app.quit();
            }
        });
    controller.startSolveWithConfig(cfg);
    app.exec();
    QObject::disconnect(connection);
}

QByteArray fileHash(const QString& path) {
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (f.open(QIODevice::ReadOnly)) {
        hash.addData(&f);
    }
    return hash.result().toHex().left(16);
}

struct Times {
    std::vector<qint64> ms;
    qint64 best() const { return *std::min_element(ms.begin(), ms.end()); }
    qint64 median() const {
        std::vector<qint64> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    void print(const char* key) const {
        std::printf("\"%s\":[", key);
        for (std::size_t i = 0; i < ms.size(); ++i) {
            std::printf("%s%lld", i > 0 ? "," : "", static_cast<long long>(ms[i]));
        }
        std::printf("],\"%s_best\":%lld,\"%s_median\":%lld", key, static_cast<long long>(best()),
                    key, static_cast<long long>(median()));
    }
};

// Saves the controller's project `repeats` times, each save's time and its
// peak resident size above the resident size before it.
bool saveRepeatedly(quendal_app::AppController& controller, const QUrl& url, int repeats,
                    Times& save, std::vector<double>& peakMb) {
    bool saved = true;
    for (int i = 0; i < repeats; ++i) {
        quendal_app::release_free_heap();
        { std::ofstream("/proc/self/clear_refs") << "5"; }
        const std::uint64_t before = quendal_app::resident_memory_bytes().value_or(0);
        QElapsedTimer t;
        t.start();
        saved = controller.saveProject(url, {{"boardText", "KsQd7h4c"}}) && saved;
        save.ms.push_back(t.elapsed());
        peakMb.push_back((quendal::bench::peak_memory_kib() * 1024.0 - before) / 1e6);
    }
    return saved;
}

struct Outcome {
    const char* spot;
    int nodes = 0;
    qint64 bytes = 0;
    Times save, open;
    qint64 overSolveMs = 0;
    bool ok = false, identical = false;
};

Outcome run(QCoreApplication& app, const Spot& spot, int repeats, int threads,
            const QString& path) {
    Outcome out;
    out.spot = spot.name;
    const QUrl url = QUrl::fromLocalFile(path);
    quendal_app::AppController controller;
    QElapsedTimer solving;
    solving.start();
    solve(app, controller, spotMap(spot, threads));
    const qint64 solveMs = solving.elapsed();
    const QString status = controller.statusText();
    controller.nodeHandStrategy(0);
    controller.nodeHandCombos(0);
    controller.nodeHandBuckets(0);
    controller.nodeActionStats(0);

    bool saved = true, opened = true;
    int openedNodes = 0;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        t.start();
        saved = controller.saveProject(url, {{"boardText", "Ks7h2d"}}) && saved;
        out.save.ms.push_back(t.elapsed());
    }
    for (int i = 0; i < repeats; ++i) {
        quendal_app::AppController reader;
        QElapsedTimer t;
        t.start();
        const QVariantMap r = reader.loadProject(url);
        out.open.ms.push_back(t.elapsed());
        opened = r.value("ok").toBool() && opened;
        openedNodes = reader.treeNodeCount();
    }
    // As the user does it: the solve still held while the file is opened; and
    // the opened project saved again gives the same bytes.
    QElapsedTimer over;
    over.start();
    opened = controller.loadProject(url).value("ok").toBool() && opened;
    out.overSolveMs = over.elapsed();
    const QString again = path + ".again";
    const bool resaved =
        controller.saveProject(QUrl::fromLocalFile(again), {{"boardText", "Ks7h2d"}});
    out.identical = resaved && QFileInfo(again).size() == QFileInfo(path).size() &&
                    fileHash(again) == fileHash(path);
    QFile::remove(again);
    out.nodes = controller.treeNodeCount();
    out.bytes = QFileInfo(path).size();
    out.ok = saved && opened;
    std::printf(
        "{\"spot\":\"%s\",\"nodes\":%d,\"solve_ms\":%lld,\"status\":\"%s\","
        "\"project_bytes\":%lld,\"sha256_16\":\"%s\",\"saved\":%s,\"opened\":%s,"
        "\"opened_nodes\":%d,",
        spot.name, out.nodes, static_cast<long long>(solveMs), qPrintable(status),
        static_cast<long long>(out.bytes), fileHash(path).constData(), saved ? "true" : "false",
        opened ? "true" : "false", openedNodes);
    out.save.print("save_ms");
    std::printf(",");
    out.open.print("open_ms");
    std::printf(",\"open_over_solve_ms\":%lld,\"resaved_identical\":%s}\n",
                static_cast<long long>(out.overSolveMs), out.identical ? "true" : "false");
    std::fflush(stdout);
    return out;
}

// The studied spot: solved, 1,000 decision nodes asked as the results page
// asks them, then saved REPEATS times and opened once.
bool runStudied(QCoreApplication& app, int repeats, int threads, const QString& path) {
    constexpr int kStudied = 1000;
    const QUrl url = QUrl::fromLocalFile(path);
    quendal_app::AppController controller;
    solve(app, controller, studiedMap(threads));
    std::vector<int> studied;
    for (int n = 0; n < controller.treeNodeCount() && int(studied.size()) < kStudied; ++n) {
        if (controller.nodeMeta(n).value("nodeType").toString() == "decision") {
            studied.push_back(n);
        }
    }
    QElapsedTimer studying;
    studying.start();
    for (const int n : studied) {
        controller.nodeHandCombos(n);
        controller.nodeActionStats(n);
        controller.nodeHandStrategy(n);
        controller.nodeHandBuckets(n);
    }
    const qint64 studyMs = studying.elapsed();
    Times save;
    std::vector<double> peakMb;
    const bool saved = saveRepeatedly(controller, url, repeats, save, peakMb);
    quendal_app::AppController reader;
    QElapsedTimer t;
    t.start();
    const bool opened = reader.loadProject(url).value("ok").toBool();
    const qint64 openMs = t.elapsed();
    int held = 0;
    for (const int n : studied) {
        held += reader.nodeResultsHeld(n) ? 1 : 0;
    }
    std::printf(
        "{\"spot\":\"studied\",\"nodes\":%d,\"studied\":%d,\"study_ms\":%lld,"
        "\"project_bytes\":%lld,\"saved\":%s,",
        controller.treeNodeCount(), int(studied.size()), static_cast<long long>(studyMs),
        static_cast<long long>(QFileInfo(path).size()), saved ? "true" : "false");
    save.print("save_ms");
    std::printf(",\"save_peak_mb\":[");
    for (std::size_t i = 0; i < peakMb.size(); ++i) {
        std::printf("%s%.1f", i > 0 ? "," : "", peakMb[i]);
    }
    std::printf("],\"opened\":%s,\"open_ms\":%lld,\"studied_in_file\":%d}\n",
                opened ? "true" : "false", static_cast<long long>(openMs), held);
    std::fflush(stdout);
    return saved && opened && held == int(studied.size());
}

QVariantMap longStudyMap(int threads) {
    const char* range =
        "22+,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s,A2o+,K2o+,Q2o+,J2o+,T2o+,"
        "92o+,82o+";
    QVariantMap cfg{
        {"board", "KsQd7h4c"},       {"starting_pot", 10.0}, {"effective_stack", 60.0},
        {"starting_street", "turn"}, {"max_iterations", 3},  {"target_exploitability", 0.0},
        {"thread_count", threads},   {"oop_range", range},   {"ip_range", range}};
    fillSizing(cfg, "33, 75", "a");
    return cfg;
}

// The bytes malloc hands out now, in every arena and in mappings of their own.
double heapMb() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

double residentMb() {
    return static_cast<double>(quendal_app::resident_memory_bytes().value_or(0)) / 1e6;
}

// What a page shows of a node: the six queries a project keeps.
QByteArray nodeAnswers(const quendal_app::AppController& c, int n) {
    QJsonArray all;
    for (const QVariant& v :
         {QVariant(c.nodeHandCombos(n)), QVariant(c.nodeActionStats(n)),
          QVariant(c.nodeHandStrategy(n)), QVariant(c.nodeHandBuckets(n)),
          QVariant(c.nodeSeatHandCombos(n, "OOP")), QVariant(c.nodeSeatHandCombos(n, "IP"))}) {
        all.append(QJsonValue::fromVariant(v));
    }
    return QCryptographicHash::hash(QJsonDocument(all).toJson(QJsonDocument::Compact),
                                    QCryptographicHash::Sha1);
}

void printList(const char* key, const std::vector<double>& values) {
    std::printf(",\"%s\":[", key);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::printf("%s%.1f", i > 0 ? "," : "", values[i]);
    }
    std::printf("]");
}

// The long study: solved, 1,200 decision nodes asked with the six queries,
// saved and opened REPEATS times each.
bool runLong(QCoreApplication& app, int repeats, int threads, const QString& path) {
    constexpr int kStudied = 1200;
    const QUrl url = QUrl::fromLocalFile(path);
    std::vector<int> studied;
    std::vector<QByteArray> answers;
    Times save;
    std::vector<double> savePeakMb;
    bool saved = true;
    qint64 studyMs = 0;
    int nodes = 0;
    {
        quendal_app::AppController controller;
        solve(app, controller, longStudyMap(threads));
        nodes = controller.treeNodeCount();
        for (int n = 0; n < nodes && int(studied.size()) < kStudied; ++n) {
            if (controller.nodeMeta(n).value("nodeType").toString() == "decision") {
                studied.push_back(n);
            }
        }
        QElapsedTimer studying;
        studying.start();
        for (const int n : studied) {
            answers.push_back(nodeAnswers(controller, n));
        }
        studyMs = studying.elapsed();
        saved = saveRepeatedly(controller, url, repeats, save, savePeakMb);
    }
    Times open;
    std::vector<double> heapGrowth, residentGrowth, browsedHeap;
    bool opened = true;
    int same = -1;
    qint64 resaveMs = 0;
    bool identical = false;
    for (int i = 0; i < repeats; ++i) {
        quendal_app::release_free_heap();
        const double heapBefore = heapMb();
        const double residentBefore = residentMb();
        {
            quendal_app::AppController reader;
            QElapsedTimer t;
            t.start();
            opened = reader.loadProject(url).value("ok").toBool() && opened;
            open.ms.push_back(t.elapsed());
            heapGrowth.push_back(heapMb() - heapBefore);
            quendal_app::release_free_heap();
            residentGrowth.push_back(residentMb() - residentBefore);
            if (i + 1 < repeats) {
                continue;
            }
            // The last one shows every studied node, and is saved again.
            same = 0;
            for (std::size_t k = 0; k < studied.size(); ++k) {
                same += reader.nodeResultsHeld(studied[k]) &&
                                nodeAnswers(reader, studied[k]) == answers[k]
                            ? 1
                            : 0;
            }
            browsedHeap.push_back(heapMb() - heapBefore);
            const QString again = path + ".again";
            QElapsedTimer r;
            r.start();
            const bool resaved =
                reader.saveProject(QUrl::fromLocalFile(again), {{"boardText", "KsQd7h4c"}});
            resaveMs = r.elapsed();
            identical = resaved && QFileInfo(again).size() == QFileInfo(path).size() &&
                        fileHash(again) == fileHash(path);
            QFile::remove(again);
        }
    }
    std::printf(
        "{\"spot\":\"long\",\"nodes\":%d,\"studied\":%d,\"study_ms\":%lld,"
        "\"project_bytes\":%lld,\"saved\":%s,",
        nodes, int(studied.size()), static_cast<long long>(studyMs),
        static_cast<long long>(QFileInfo(path).size()), saved ? "true" : "false");
    save.print("save_ms");
    printList("save_peak_mb", savePeakMb);
    std::printf(",\"opened\":%s,", opened ? "true" : "false");
    open.print("open_ms");
    printList("open_heap_growth_mb", heapGrowth);
    printList("open_resident_growth_mb", residentGrowth);
    printList("browsed_heap_growth_mb", browsedHeap);
    std::printf(",\"studied_shown_same\":%d,\"resave_ms\":%lld,\"resaved_identical\":%s}\n", same,
                static_cast<long long>(resaveMs), identical ? "true" : "false");
    std::fflush(stdout);
    return saved && opened && same == int(studied.size()) && identical;
}

// The bytes in use on the file system holding `path`, or its nearest folder
// that exists.
double usedMb(QString path) {
    struct statfs fileSystem {};
    while (::statfs(QFile::encodeName(path).constData(), &fileSystem) != 0) {
        if (path == "/" || path.isEmpty()) {
            return -1;
        }
        path = QFileInfo(path).path();
    }
    return static_cast<double>(fileSystem.f_blocks - fileSystem.f_bfree) *
           static_cast<double>(fileSystem.f_bsize) / 1e6;
}

// The file the program sets entries aside in: one of its open descriptors
// to a file without a name in the cache or the temporary folder; "" when
// there is none.
QString asideFile() {
    const QStringList folders{QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
                              QDir::tempPath()};
    for (const QFileInfo& fd :
         QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System)) {
        const QString target = fd.symLinkTarget();
        for (const QString& folder : folders) {
            if (target.startsWith(folder + '/') && target.endsWith(" (deleted)")) {
                return fd.filePath();
            }
        }
    }
    return {};
}

// The texts of a file of entries set aside: JSON values one after another.
int asideEntries(const QString& file) {
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        return 0;
    }
    int entries = 0, depth = 0;
    bool inString = false, escaped = false;
    for (QByteArray chunk; !(chunk = f.read(1 << 24)).isEmpty();) {
        for (const char c : chunk) {
            if (escaped) {
                escaped = false;
            } else if (inString) {
                escaped = c == '\\';
                inString = c != '"';
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                entries += depth++ == 0 ? 1 : 0;
            } else if (c == ']' || c == '}') {
                --depth;
            }
        }
    }
    return entries;
}

// The long spot's first `count` decision nodes asked the six queries, not
// saved: what the study set aside, and the cache folder's file system.
bool runAside(QCoreApplication& app, int count, int threads) {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const double usedBefore = usedMb(cache);
    quendal_app::AppController controller;
    solve(app, controller, longStudyMap(threads));
    int studied = 0;
    QElapsedTimer studying;
    studying.start();
    for (int n = 0; n < controller.treeNodeCount() && studied < count; ++n) {
        if (controller.nodeMeta(n).value("nodeType").toString() == "decision") {
            nodeAnswers(controller, n);
            ++studied;
        }
    }
    const qint64 studyMs = studying.elapsed();
    const QString aside = asideFile();
    struct stat asideInfo {};
    const bool asideSeen = !aside.isEmpty() && ::stat(QFile::encodeName(aside), &asideInfo) == 0;
    std::printf(
        "{\"spot\":\"aside\",\"nodes\":%d,\"studied\":%d,\"study_ms\":%lld,"
        "\"aside_entries\":%d,\"aside_mb\":%.1f,\"cache_fs_growth_mb\":%.1f}\n",
        controller.treeNodeCount(), studied, static_cast<long long>(studyMs), asideEntries(aside),
        asideSeen ? static_cast<double>(asideInfo.st_size) / 1e6 : 0.0, usedMb(cache) - usedBefore);
    std::fflush(stdout);
    return studied == count;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules("*.info=false");
    const int repeats = std::max(1, argc > 1 ? std::atoi(argv[1]) : 5);
    const int threads = argc > 2 ? std::atoi(argv[2]) : 8;
    const std::string which = argc > 3 ? argv[3] : "all";
    if (which == "aside") {
        return runAside(app, argc > 4 ? std::atoi(argv[4]) : 300, threads) ? 0 : 1;
    }
    if (which == "studied" || which == "long") {
        QTemporaryDir dir;
        const QString path = argc > 4
                                 ? QString::fromLocal8Bit(argv[4])
                                 : dir.filePath(QString::fromStdString(which) + ".tessavalproj");
        return (which == "long" ? runLong : runStudied)(app, repeats, threads, path) ? 0 : 1;
    }
    std::vector<const Spot*> spots;
    for (const Spot& spot : kSpots) {
        if (which == "all" || which == spot.name) {
            spots.push_back(&spot);
        }
    }
    if (spots.empty() || (argc > 4 && spots.size() > 1)) {
        std::fprintf(stderr,
                     "usage: project_file_bench [REPEATS] [THREADS] [small|large|all|studied|long] "
                     "[PROJECT_PATH, with one spot]\n"
                     "       project_file_bench REPEATS THREADS aside [NODES]\n");
        return 2;
    }
    QTemporaryDir dir;
    std::vector<Outcome> outcomes;
    for (const Spot* spot : spots) {
        const QString path = argc > 4 ? QString::fromLocal8Bit(argv[4])
                                      : dir.filePath(QString("%1.tessavalproj").arg(spot->name));
        outcomes.push_back(run(app, *spot, repeats, threads, path));
        if (argc <= 4) {
            QFile::remove(path);
        }
    }
    bool ok = true;
    std::printf("\n%-6s %10s %12s %19s %19s %10s\n", "spot", "nodes", "bytes", "save ms min/median",
                "open ms min/median", "same bytes");
    for (const Outcome& o : outcomes) {
        std::printf("%-6s %10d %12lld %9lld / %-7lld %9lld / %-7lld %10s\n", o.spot, o.nodes,
                    static_cast<long long>(o.bytes), static_cast<long long>(o.save.best()),
                    static_cast<long long>(o.save.median()), static_cast<long long>(o.open.best()),
                    static_cast<long long>(o.open.median()), o.identical ? "yes" : "NO");
        ok = ok && o.ok && o.identical;
    }
    return ok ? 0 : 1;
}
