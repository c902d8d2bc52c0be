#include "PrintFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

PrintFile::~PrintFile()
{
    if (m_memory >= 0)
        ::close(m_memory);
}

bool PrintFile::reserve(const QString& target)
{
    // A link is followed: the file it names is the one replaced.
    m_target = platform::checkWriteTarget(target, &m_error);
    if (m_target.path.isEmpty())
        return false;
    // A folder that takes no new file is refused before anything is drawn.
    if (::access(QFile::encodeName(QFileInfo(m_target.path).absolutePath()).constData(), W_OK | X_OK) != 0) {
        m_error = qt_error_string(errno);
        return false;
    }
    // The document is drawn into memory, so that every write to the disk is
    // the program's own and a failure there has its reason.
    m_memory = ::memfd_create("print", MFD_CLOEXEC);
    if (m_memory < 0) {
        m_error = qt_error_string(errno);
        return false;
    }
    return true;
}

QString PrintFile::error() const
{
    return m_error.isEmpty() ? QStringLiteral("the printer did not finish the document") : m_error;
}

QString PrintFile::path() const { return m_memory < 0 ? QString() : QStringLiteral("/proc/self/fd/%1").arg(m_memory); }

bool PrintFile::commit()
{
    if (m_memory < 0)
        return false;
    QByteArray pdf;
    if (!readAll(m_memory, pdf)) {
        m_error = qt_error_string(errno);
        return false;
    }
    if (!wholePdf(pdf))
        return false; // the printer's own failure, with no reason of the system's

    // The old file's rights whole, set-id and sticky bits included.
    return platform::replaceChecked(m_target, pdf, 07777, &m_error, &m_replaced);
}

} // namespace reports
