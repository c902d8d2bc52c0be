#pragma once
// What the user running the tests may do beyond a plain user: root with its
// capabilities may write a file whose mode says read-only, root without them
// (CI's run with every capability dropped) may not, like any other user.

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace userpowers {

// Why a case that needs a read-only file to stay read-only is skipped.
inline constexpr const char* kWritesReadOnlyReason =
    "this user may write a read-only file (root with CAP_DAC_OVERRIDE); run as another user or without it";

// True when this process may open a file of mode 0444 for writing.
inline bool writesReadOnlyFiles()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("read-only")));
    const int made = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
    if (made < 0)
        return false;
    ::close(made);
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace userpowers
