#include "TextFile.h"
#include "Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

QString joinPath(const QString& folder, const QString& relative)
{
    QString rel = relative;
    rel.replace('\\', '/');
    while (rel.startsWith('/'))
        rel.remove(0, 1);
    if (folder.isEmpty())
        return rel;
    QString base = folder;
    base.replace('\\', '/');
    if (base.endsWith('/'))
        base.chop(1);
    return base + '/' + rel;
}

namespace {
// A name inside a folder path built so far (empty: the working folder).
QString inside(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// Whether an entry of any kind stands at the path, a link counting as itself
// wherever it leads.
bool entryAt(const QString& path)
{
    struct stat st{};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}
} // namespace

QString resolveCase(const QString& path)
{
    QString p = path;
    p.replace('\\', '/');
    if (entryAt(p))
        return p;
    const QStringList parts = p.split('/');
    QString current;
    int i = 0;
    if (p.startsWith('/')) {
        current = "/";
        i = 1;
    }
    for (; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty())
            continue;
        const QString exact = inside(current, part);
        if (!entryAt(exact)) {
            const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
            const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            QString found;
            for (const QString& e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    found = e;
                    break;
                }
            }
            if (found.isEmpty()) {
                // Nothing further can exist: keep the rest as given.
                return inside(current, parts.mid(i).join('/'));
            }
            current = inside(current, found);
        } else {
            current = exact;
        }
    }
    return current;
}

bool fileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo(resolveCase(path)).isFile();
}

QString fileNameOf(const QString& path)
{
    const qsizetype a = path.lastIndexOf('/');
    const qsizetype b = path.lastIndexOf('\\');
    const qsizetype p = std::max(a, b);
    return p < 0 ? path : path.mid(p + 1);
}

namespace {
// An open and a sync, each taken up again when a signal interrupts it.
int openRetried(const QByteArray& name, int flags, mode_t rights = 0)
{
    int fd = -1;
    do
        fd = ::open(name.constData(), flags, rights);
    while (fd < 0 && errno == EINTR);
    return fd;
}
int fsyncRetried(int fd)
{
    int result = 0;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

ReadStatus openRegularFile(const QString& path, QFile& file)
{
    const QFileInfo info(resolveCase(path));
    // What is not a regular file now is never opened (a device may act on
    // an open).
    if (!info.isFile())
        return ReadStatus::Missing;
    // The file can still be swapped for a FIFO before the open: opened
    // without waiting, the descriptor itself says what it is.
    const QByteArray name = QFile::encodeName(info.filePath());
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = openRetried(name, kFlags);
    // A regular file under another's write lease (a share's oplock) refuses
    // an open that will not wait, and the refusal asks the holder to give it
    // up. It is tried again, never waiting, with a short pause between tries:
    // an open that waited for the lease could wait for good on a FIFO put at
    // the name meanwhile, and a holder that never lets go is left by the
    // system only after its lease-break time.
    if (fd < 0 && errno == EWOULDBLOCK) {
        const int64_t start = milliseconds();
        int pauseMs = 1;
        while (fd < 0 && errno == EWOULDBLOCK && milliseconds() - start < kLeaseWaitMs) {
            sleepMilliseconds(pauseMs);
            pauseMs = std::min(pauseMs * 2, 100);
            // Nothing but a regular file is opened (a device may act on an
            // open), whatever was put at the name during the pause.
            struct stat now{};
            if (::stat(name.constData(), &now) != 0 || !S_ISREG(now.st_mode))
                return ReadStatus::Missing;
            fd = openRetried(name, kFlags);
        }
    }
    if (fd < 0)
        return QFileInfo(info.filePath()).isFile() ? ReadStatus::CannotOpen : ReadStatus::Missing;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadStatus::Missing;
    }
    // Reads of a regular file never wait; the flag is cleared all the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ReadStatus::CannotOpen;
    }
    return ReadStatus::Ok;
}

bool syncToDisk(int fd, QString* error)
{
    if (fsyncRetried(fd) == 0)
        return true;
    if (error)
        *error = qt_error_string(errno);
    return false;
}

bool syncFileToDisk(const QString& path)
{
    QFile file;
    return openRegularFile(path, file) == ReadStatus::Ok && syncToDisk(file.handle());
}

namespace {
// What the open file holds from its start, read in pieces so that nothing is
// reserved for a size it does not have, and at most `count` bytes.
QByteArray readUpTo(QFile& file, qint64 count)
{
    constexpr qint64 kPiece = 64 * 1024;
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min(file.size(), count)));
    while (bytes.size() < count) {
        const QByteArray piece = file.read(std::min(kPiece, count - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    return bytes;
}
} // namespace

ReadStatus readFirstBytes(const QString& path, qint64 count, QByteArray& bytes)
{
    bytes.clear();
    QFile file;
    const ReadStatus status = openRegularFile(path, file);
    if (status == ReadStatus::Ok)
        bytes = readUpTo(file, count);
    return status;
}

ReadStatus readBytes(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    QFile file;
    const ReadStatus status = openRegularFile(path, file);
    if (status != ReadStatus::Ok)
        return status;
    if (file.size() > kMaxTextFileBytes)
        return ReadStatus::TooLarge;
    // One byte past the limit tells a file that grew meanwhile, refused too.
    bytes = readUpTo(file, kMaxTextFileBytes + 1);
    if (bytes.size() > kMaxTextFileBytes) {
        bytes.clear();
        return ReadStatus::TooLarge;
    }
    return ReadStatus::Ok;
}

ReadStatus readText(const QString& path, QString& text)
{
    text.clear();
    QByteArray bytes;
    const ReadStatus status = readBytes(path, bytes);
    if (status == ReadStatus::Ok)
        text = QString::fromLatin1(bytes);
    return status;
}

ReadStatus readLines(const QString& path, QStringList& lines)
{
    lines.clear();
    QString text;
    const ReadStatus status = readText(path, text);
    if (status != ReadStatus::Ok)
        return status;
    lines.reserve(text.count(QLatin1Char('\n')) + 1);
    LineStream stream = LineStream::overText(std::move(text));
    QStringView line;
    while (stream.readLine(line))
        lines.append(line.toString());
    return ReadStatus::Ok;
}

namespace {
// writeTarget's look at the name, with what it found.
WriteCheck lookAt(const QString& path, QString* error)
{
    WriteCheck check;
    const QString resolved = resolveCase(path);
    const QByteArray name = QFile::encodeName(resolved);
    struct stat st{};
    if (::stat(name.constData(), &st) == 0) {
        if (S_ISREG(st.st_mode)) {
            check.path = QFileInfo(resolved).canonicalFilePath();
            check.existed = true;
            check.device = st.st_dev;
            check.inode = st.st_ino;
            check.rights = st.st_mode & 07777;
            return check;
        }
        if (error)
            *error = QStringLiteral("it is not a regular file");
        return check;
    }
    const int reason = errno;
    if (reason == ENOENT) {
        // Nothing there yet: a new file. A link that leads nowhere is refused
        // rather than followed to wherever it points.
        struct stat link{};
        if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            check.path = resolved;
            return check;
        }
        if (error)
            *error = QStringLiteral("it is a link to a file that does not exist");
        return check;
    }
    if (error)
        *error = qt_error_string(reason);
    return check;
}
} // namespace

QString writeTarget(const QString& path, QString* error) { return lookAt(path, error).path; }

WriteCheck checkWriteTarget(const QString& path, QString* error)
{
    WriteCheck check = lookAt(path, error);
    // The user's own rights decide, as the system's access check gives them
    // (root may write a read-only file, a read-only mount refuses everyone).
    if (check.existed && ::access(QFile::encodeName(check.path).constData(), W_OK) != 0) {
        if (error)
            *error = QStringLiteral("Existing file %1 is not writable").arg(check.path);
        check.path.clear();
    }
    return check;
}

bool syncFolderOf(const QString& path, QString* error)
{
    const int fd = openRetried(QFile::encodeName(QFileInfo(path).absolutePath()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int result = fd < 0 ? -1 : fsyncRetried(fd);
    const int reason = errno;
    if (fd >= 0)
        ::close(fd);
    // A file system that keeps no folder to sync says EINVAL: nothing is
    // left to put on the disk there.
    if (result == 0 || (fd >= 0 && reason == EINVAL))
        return true;
    if (error)
        *error = QStringLiteral("%1 at the sync of its folder, so the new file may not be on the disk")
                     .arg(qt_error_string(reason));
    return false;
}

namespace {
// The name a new file has beside its target until it takes the target's:
// hidden, short and of one shape whatever the target's name (so that every
// name the file system takes can be written), and ending in none of the
// suffixes the program's file dialogs list (".txt", ".dat"), so that what a
// write cut short leaves never shows among the user's files.
QByteArray hiddenNameIn(const QByteArray& folder)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = folder + "/.tdr-";
    for (int k = 0; k < 6; ++k)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name + ".tmp";
}

// Makes an entry at a new hidden name in `folder` (`make` false with errno
// set when it could not), trying other names while one is taken; `name` is
// the one made.
template <typename Make>
bool atAFreeHiddenName(const QByteArray& folder, Make make, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray tried = hiddenNameIn(folder);
        if (make(tried)) {
            name = tried;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// A file system that keeps no unnamed files refuses them so (a system that
// knows none takes the flag for a folder's).
bool unnamedRefused(int reason) { return reason == EOPNOTSUPP || reason == EISDIR || reason == EINVAL; }

// How the system refuses a link from its path of an open file when that
// path leads nowhere (no /proc, or one that shows no open file) or may not
// be followed; a disk's own failures (no room, read-only, I/O) are none of
// these.
bool linkFromOpenFileRefused(int reason)
{
    return reason == ENOENT || reason == ENOTDIR || reason == ELOOP || reason == EACCES || reason == EPERM;
}

// A new file in a target's folder, with no name until it is given one, or at
// a hidden name from the start; its name is removed unless kept.
class NewFileBeside {
public:
    NewFileBeside() = default;
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;
    ~NewFileBeside()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }

    // Makes it in `folder`, for writing, with `rights` (less the umask):
    // unnamed when `unnamed` allows, or at a hidden name where the file
    // system keeps no unnamed files or the system shows no open file by a
    // path (no /proc) to name it by; false with errno set when it could not
    // be made.
    bool make(const QByteArray& folder, mode_t rights, bool unnamed)
    {
        m_folder = folder;
        if (unnamed) {
            m_fd = openRetried(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, rights);
            if (m_fd >= 0) {
                if (::access(QFile::encodeName(openFilePath(m_fd)).constData(), F_OK) == 0)
                    return true;
                ::close(std::exchange(m_fd, -1));
            } else if (!unnamedRefused(errno)) {
                return false;
            }
        }
        return atAFreeHiddenName(
            m_folder,
            [&](const QByteArray& name) {
                m_fd = openRetried(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rights);
                return m_fd >= 0;
            },
            m_name);
    }
    int fd() const { return m_fd; }
    // Gives an unnamed file its hidden name (one made at its name keeps
    // it); false with errno set when it could not.
    bool giveName()
    {
        if (!m_name.isEmpty())
            return true;
        const QByteArray open = QFile::encodeName(openFilePath(m_fd));
        // Followed from the system's path of the open file, a link needs no
        // privilege (one made from the descriptor itself does).
        return atAFreeHiddenName(
            m_folder,
            [&](const QByteArray& name) {
                return ::linkat(AT_FDCWD, open.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
            },
            m_name);
    }
    const QByteArray& name() const { return m_name; }
    // Closes it; false with errno set when the system reports a late
    // failure (a close that a signal interrupts has closed all the same).
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0 || errno == EINTR; }
    // It now stands elsewhere, or is gone: nothing is left to remove.
    void release() { m_name.clear(); }

private:
    int m_fd = -1;
    QByteArray m_folder;
    QByteArray m_name;
};

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(std::min<qsizetype>(left, qsizetype(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

// Whether the checked target still holds what the check found: the same
// regular file, or nothing.
bool stillAsChecked(const WriteCheck& target, const QByteArray& name)
{
    struct stat st{};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT && !target.existed;
    return target.existed && S_ISREG(st.st_mode) && quint64(st.st_dev) == target.device
           && quint64(st.st_ino) == target.inode;
}

// The file system takes no flags on a rename (or the system knows none).
bool flagsRefused(int reason) { return reason == EINVAL || reason == ENOSYS; }

// How the new file's taking of the target's name ended, beside the errno of
// a failure: the name held something else, left as it was; or the new file
// stands there, but what was put at the name meanwhile could not be put back
// and stands at the new file's name.
constexpr int kNameHeldElse = -1;
constexpr int kOtherLeftAtNewName = -2;

// Puts the new file at the target's name only while the name holds what the
// check found. 0 when it stands there, else the errno of the failure, or
// kNameHeldElse / kOtherLeftAtNewName. When it stands there but the old file
// it replaced could not be removed from the new file's name, `oldLeft` is
// that removal's errno.
int takeName(const WriteCheck& target, const QByteArray& from, const QByteArray& to, int& oldLeft)
{
    if (target.existed) {
        // One step swaps the two: the name holds the new file, and the one
        // that stood there comes to the new file's name, where it is judged.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
            struct stat out{};
            const bool same = ::lstat(from.constData(), &out) == 0 && S_ISREG(out.st_mode)
                              && quint64(out.st_dev) == target.device && quint64(out.st_ino) == target.inode;
            if (same) {
                // The old file, now at the new one's name, is let go.
                if (::unlink(from.constData()) != 0)
                    oldLeft = errno;
                return 0;
            }
            // Not the file checked: it goes back to its name untouched.
            if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) != 0
                && ::rename(from.constData(), to.constData()) != 0)
                return kOtherLeftAtNewName;
            return kNameHeldElse;
        }
        const int reason = errno;
        if (!flagsRefused(reason) && reason != ENOENT)
            return reason;
        if (reason == ENOENT) {
            // The checked file is gone: the name is free, and is taken as a
            // new one's.
            WriteCheck free = target;
            free.existed = false;
            return takeName(free, from, to, oldLeft);
        }
    } else {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        const int reason = errno;
        if (reason == EEXIST)
            return kNameHeldElse;
        if (!flagsRefused(reason))
            return reason;
    }
    // Without the flags: the name is judged once more right before a plain
    // rename.
    if (!stillAsChecked(target, to))
        return kNameHeldElse;
    return std::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}
} // namespace

QString openFilePath(int fd) { return QStringLiteral("/proc/self/fd/%1").arg(fd); }

int makeHiddenFileIn(const QString& folder, QString& name)
{
    int fd = -1;
    QByteArray made;
    if (!atAFreeHiddenName(
            QFile::encodeName(folder),
            [&](const QByteArray& tried) {
                fd = openRetried(tried, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                return fd >= 0;
            },
            made))
        return -1;
    name = QFile::decodeName(made);
    return fd;
}

bool replaceChecked(const WriteCheck& target, const QByteArray& bytes, uint keptRights, QString* error,
                    Replacement* replaced)
{
    if (replaced)
        *replaced = {};
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (target.path.isEmpty())
        return fail(QStringLiteral("no file to write"));
    const QByteArray folder = QFile::encodeName(QFileInfo(target.path).absolutePath());
    std::optional<NewFileBeside> made;
    for (const bool unnamed : {true, false}) {
        NewFileBeside& file = made.emplace();
        // A new file's rights are any new file's; one that replaces another
        // is kept to its owner until it has the old one's rights.
        if (!file.make(folder, target.existed ? 0600 : 0666, unnamed))
            return fail(qt_error_string(errno));
        if (target.existed && ::fchmod(file.fd(), mode_t(target.rights & keptRights)) != 0)
            return fail(qt_error_string(errno));
        // The new file must be whole and on the disk before it takes the old
        // one's place, and before it has a name at all.
        if (!writeAll(file.fd(), bytes))
            return fail(qt_error_string(errno));
        if (!syncToDisk(file.fd(), error))
            return false;
        if (file.giveName())
            break;
        // The system would not link the unnamed file from its path of the
        // open file, though that path showed it when it was made: it goes,
        // and the file is written again at a hidden name from the start, as
        // where there is no such path at all. (A file made at its name
        // keeps it, so this comes once at most.)
        if (!linkFromOpenFileRefused(errno))
            return fail(qt_error_string(errno));
    }
    NewFileBeside& file = *made;
    if (!file.close())
        return fail(qt_error_string(errno));
    // On a failure the new file is at its own name again (or gone), and
    // removed there; what another put at the name is never removed.
    const QString newName = QFile::decodeName(file.name());
    int oldLeft = 0;
    const int taken = takeName(target, file.name(), QFile::encodeName(target.path), oldLeft);
    if (taken != 0 && taken != kOtherLeftAtNewName)
        return fail(taken == kNameHeldElse
                        ? QStringLiteral("something else was put at its name while it was being written")
                        : qt_error_string(taken));
    file.release();
    // From here the new file stands at the target's name: a failure says so
    // through `replaced`, so that the caller follows what is on the disk.
    Replacement after;
    after.stands = true;
    if (taken == kOtherLeftAtNewName)
        after.leftBeside = QStringLiteral("something else was put at its name while it was being written and could "
                                          "not be put back: it now stands at %1")
                               .arg(newName);
    // Only the checked file, swapped out, is removed: the two never meet.
    else if (oldLeft != 0)
        after.leftBeside = QStringLiteral("the file it replaced could not be removed (%1) and stays at %2")
                               .arg(qt_error_string(oldLeft), newName);
    // The new name is on the disk only once its folder is.
    syncFolderOf(target.path, &after.unsynced);
    if (after.unsynced.isEmpty() && after.leftBeside.isEmpty())
        return true;
    QStringList problems;
    for (const QString& problem : {after.unsynced, after.leftBeside})
        if (!problem.isEmpty())
            problems << problem;
    if (replaced)
        *replaced = std::move(after);
    return fail(problems.join(QStringLiteral("; ")));
}

bool writeLines(const QString& path, const QStringList& lines, QString* error, Replacement* replaced)
{
    if (replaced)
        *replaced = {};
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    const WriteCheck target = checkWriteTarget(path, error);
    if (target.path.isEmpty())
        return false;
    // The permission bits only: set-id and sticky bits are not carried over.
    return replaceChecked(target, bytes, 0777, error, replaced);
}

LineStream LineStream::overText(QString text, Breaks breaks)
{
    LineStream stream;
    stream.m_text = std::move(text);
    stream.m_overText = true;
    stream.m_breaks = breaks;
    return stream;
}

bool LineStream::atEnd() const { return m_overText ? m_offset >= m_text.size() : m_pos >= m_lines.size(); }

bool LineStream::readLine(QStringView& line)
{
    if (atEnd())
        return false;
    if (!m_overText) {
        line = m_lines.at(m_pos++);
        return true;
    }
    const QStringView rest = QStringView(m_text).mid(m_offset);
    if (m_breaks == Breaks::AnyCrOrLf) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != QLatin1Char('\n') && rest[end] != QLatin1Char('\r'))
            ++end;
        line = rest.left(end);
        // CRs followed by an LF are one break (a stray CR before CR LF);
        // a CR followed by anything else is a break of its own.
        qsizetype next = end;
        while (next < rest.size() && rest[next] == QLatin1Char('\r'))
            ++next;
        if (next > end && next < rest.size() && rest[next] == QLatin1Char('\n'))
            end = next;
        m_offset += std::min(end + 1, rest.size());
        ++m_pos;
        return true;
    }
    const qsizetype nl = rest.indexOf(QLatin1Char('\n'));
    if (nl < 0) {
        line = rest; // the last line, without a line end
        m_offset = m_text.size();
    } else {
        line = rest.left(nl > 0 && rest[nl - 1] == QLatin1Char('\r') ? nl - 1 : nl);
        m_offset += nl + 1;
    }
    ++m_pos;
    return true;
}

bool LineStream::readLine(QString& line)
{
    if (!m_overText) {
        if (atEnd())
            return false;
        line = m_lines.at(m_pos++);
        return true;
    }
    QStringView view;
    if (!readLine(view))
        return false;
    line = view.toString();
    return true;
}

} // namespace platform
