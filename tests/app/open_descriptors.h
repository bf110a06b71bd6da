// The files this process holds open, as the system lists them: for each
// descriptor, its entry under /proc/self/fd (which stat follows to the file)
// and the name the file had, " (deleted)" after it once it has none.
#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <unistd.h>

namespace quendal_app::test {

struct OpenDescriptor {
    QString entry;
    QString target;
};

inline QList<OpenDescriptor> openDescriptors() {
    QList<OpenDescriptor> open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& name :
         fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString entry = fds.filePath(name);
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(entry).constData(), target, sizeof target);
        if (n > 0) {
            open.append({entry, QFile::decodeName(QByteArray(target, n))});
        }
    }
    return open;
}

}  // namespace quendal_app::test
