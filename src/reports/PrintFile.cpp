#include "PrintFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace reports {

namespace {

// A PDF is whole when it ends with its trailer and its cross-reference
// table stands where the trailer says: a printer that stopped anywhere on
// the way leaves it short, though it reports no error.
bool wholePdf(const QByteArray& pdf)
{
    if (!pdf.startsWith("%PDF-"))
        return false;
    const qint64 size = pdf.size();
    const qint64 tailStart = std::max<qint64>(0, size - 1024);
    const QByteArray tail = pdf.mid(tailStart);
    const qsizetype eof = tail.lastIndexOf("%%EOF");
    const qsizetype startxref = tail.lastIndexOf("startxref");
    if (eof < 0 || !tail.mid(eof + 5).trimmed().isEmpty() || startxref < 0 || startxref > eof)
        return false;
    bool number = false;
    const qint64 xref = tail.mid(startxref + 9, eof - startxref - 9).trimmed().toLongLong(&number);
    if (!number || xref <= 0 || xref >= tailStart + startxref)
        return false;
    return pdf.mid(xref, 4) == "xref";
}

// The whole content of the open file, read from its start; false with errno
// set when a read failed.
bool readAll(int fd, QByteArray& bytes)
{
    struct stat st{};
    if (::fstat(fd, &st) != 0)
        return false;
    bytes.resize(qsizetype(st.st_size));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return true;
}

// Why a document drawn into a file on the disk ended short where the
// printer said nothing: the disk's refusal of one more byte at its end (full,
// gone read-only, failing), or nothing when it takes one.
QString diskRefusalAtEnd(int fd)
{
    struct stat st{};
    if (::fstat(fd, &st) != 0 || ::lseek(fd, st.st_size, SEEK_SET) < 0)
        return QString();
    ssize_t n = 0;
    do
        n = ::write(fd, "\n", 1);
    while (n < 0 && errno == EINTR);
    return n < 0 ? qt_error_string(errno) : QString();
}

} // namespace

PrintFile::~PrintFile()
{
    if (m_drawn >= 0)
        ::close(m_drawn);
    removeHidden();
}

void PrintFile::removeHidden()
{
    if (!m_hiddenName.isEmpty())
        ::unlink(QFile::encodeName(std::exchange(m_hiddenName, QString())).constData());
}

bool PrintFile::reserve(const QString& target)
{
    // A link is followed: the file it names is the one replaced.
    m_target = platform::checkWriteTarget(target, &m_error);
    if (m_target.path.isEmpty())
        return false;
    // A folder that takes no new file is refused before anything is drawn.
    const QString folder = QFileInfo(m_target.path).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        m_error = qt_error_string(errno);
        return false;
    }
    // The document is drawn into memory, so that every write to the disk is
    // the program's own and a failure there has its reason. The printer
    // opens it by the system's path of the open file, tried here the way
    // the printer will.
    m_drawn = ::memfd_create("print", MFD_CLOEXEC);
    if (m_drawn >= 0) {
        m_drawnPath = platform::openFilePath(m_drawn);
        const int reached = ::open(QFile::encodeName(m_drawnPath).constData(), O_WRONLY | O_CLOEXEC);
        if (reached >= 0) {
            ::close(reached);
            return true;
        }
        ::close(std::exchange(m_drawn, -1));
    }
    // No such path (no /proc), or no file in memory: the printer draws at a
    // hidden name beside the target, and a failure there has its reason.
    m_drawn = platform::makeHiddenFileIn(folder, m_drawnPath);
    if (m_drawn < 0) {
        m_error = qt_error_string(errno);
        m_drawnPath.clear();
        return false;
    }
    m_hiddenName = m_drawnPath;
    m_onDisk = true;
    return true;
}

QString PrintFile::error() const
{
    if (!m_error.isEmpty())
        return m_error;
    // A printer that stopped while it drew on the disk may have met the
    // disk's refusal, which it does not tell.
    if (m_onDisk && m_drawn >= 0)
        if (const QString refusal = diskRefusalAtEnd(m_drawn); !refusal.isEmpty())
            return refusal;
    return QStringLiteral("the printer did not finish the document");
}

QString PrintFile::path() const { return m_drawn < 0 ? QString() : m_drawnPath; }

bool PrintFile::commit()
{
    if (m_drawn < 0)
        return false;
    QByteArray pdf;
    const bool read = readAll(m_drawn, pdf);
    const int reason = errno;
    // What was drawn beside the target goes before the new file is made: no
    // more than one hidden file stands there at a time.
    removeHidden();
    if (!read) {
        m_error = qt_error_string(reason);
        return false;
    }
    if (!wholePdf(pdf))
        return false; // the printer's own failure, with no reason of the system's (error())

    // The old file's rights whole, set-id and sticky bits included.
    return platform::replaceChecked(m_target, pdf, 07777, &m_error, &m_replaced);
}

} // namespace reports
