#pragma once
// Line-oriented ANSI text files: read whole as Latin-1, written whole with CR LF
// line ends through a temporary file that replaces the old one only when
// complete. Names are resolved without regard to letter case, so a rewrite goes
// to the file that exists ("Pump.DAT" rewrites "PUMP.DAT").

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace platform {

// Joins a folder and a relative path written with "\" or "/".
QString joinPath(const QString& folder, const QString& relative);

// The path with each existing component spelled as on disk, matched without
// regard to letter case; components that do not exist stay as given. An
// entry at the exact name, a link that leads nowhere included, is always
// taken before a twin that differs in case.
QString resolveCase(const QString& path);

// True when a regular file exists at the path (letter case ignored).
bool fileExists(const QString& path);

// The name after the last "/" or "\" of a path (the whole path without one).
QString fileNameOf(const QString& path);

enum class ReadStatus { Ok, Missing, CannotOpen, TooLarge };

// No text file the program reads is anywhere near this size; a larger one is
// refused rather than loaded into memory.
inline constexpr qint64 kMaxTextFileBytes = 32 * 1024 * 1024;

// How long a read tries again to open a file another holds under a write
// lease: the system breaks any lease after its lease-break time (45 s unless
// set otherwise), and the tries end a little after that.
inline constexpr int kLeaseWaitMs = 50 * 1000;

// Opens a file that the program reads by name, for reading, only when a
// regular file is at the path (letter case ignored): a FIFO, a device or a
// folder counts as missing and is not opened. The open never waits (a FIFO
// swapped in after the check would wait for a writer that may never come):
// what it opened is judged again, and anything but a regular file is closed
// and counts as missing. A file under another's write lease is tried again,
// never waiting, until the lease is given up or broken (kLeaseWaitMs at
// most, on the program's clock, platform/Clock.h). Every reader of a named
// file opens it so.
ReadStatus openRegularFile(const QString& path, QFile& file);

// Asks the system to put what was written to the open file on the disk;
// false (and error, when given, says why) when it could not.
bool syncToDisk(int fd, QString* error = nullptr);
// The same for a file the program wrote and closed, opened as
// openRegularFile opens it.
bool syncFileToDisk(const QString& path);

// At most `count` bytes from the start of the file (the rest is not read),
// opened as openRegularFile opens it.
ReadStatus readFirstBytes(const QString& path, qint64 count, QByteArray& bytes);

// Reads the whole file into lines. A line ends at CR LF or a lone LF; a final
// line end does not start another line.
ReadStatus readLines(const QString& path, QStringList& lines);

// Reads the whole file as one Latin-1 text, line ends included (TooLarge
// beyond kMaxTextFileBytes).
ReadStatus readText(const QString& path, QString& text);
// The whole file as its bytes, for a parser that decodes them itself; the
// same statuses and size limit.
ReadStatus readBytes(const QString& path, QByteArray& bytes);

// Where a write to `path` lands (letter case ignored): the file itself, or
// the file at the end of its links. Empty, and error (when given) says why,
// when something other than a regular file is there (a FIFO, a device, a
// folder) or a link leads to nothing: a write never replaces either.
QString writeTarget(const QString& path, QString* error = nullptr);

// What a write found at its name when it began: where it lands and, when a
// regular file stood there, which one, so that the replacement can tell at
// its last step whether that file still stands there.
struct WriteCheck {
    QString path;         // where the write lands (writeTarget); empty: refused
    bool existed = false; // a regular file stood there
    quint64 device = 0;
    quint64 inode = 0;
    uint rights = 0; // its permission bits, set-id and sticky bits included
};

// writeTarget's look at the name, kept for the replacement; an existing file
// the user may not write is refused too ("Existing file ... is not writable").
WriteCheck checkWriteTarget(const QString& path, QString* error = nullptr);

// What a write that failed only after its new file took the target's name
// left: the new file stands there all the same, and each text says whole
// what went wrong after it (empty: that step went well).
struct Replacement {
    bool stands = false; // the new file stands in the target's place
    // The folder's sync failed: why (syncFolderOf's reason).
    QString unsynced;
    // Something stands beside it at the name the new file had: the file it
    // replaced, which could not be removed, or what another put at the
    // target's name meanwhile, which could not be put back; why, and where.
    QString leftBeside;
};

// Writes `bytes` to a new file in the checked target's folder, puts it on
// the disk and then in the target's place, then puts the folder on the disk.
// The new file has no name while it is written, where the file system keeps
// unnamed files and the system shows an open file by a path (else it is
// made at its name at once, as it is made again when the system refuses the
// link from that path), and takes one only
// once it is whole on the disk, right before it takes the target's: a short
// hidden name of one shape, whatever the target's, that none of the
// program's file filters takes, so that a program ended on the way leaves
// nothing among the user's files. The new file takes the old one's rights
// (those of `keptRights`), or a new file's (0666 less the umask). The name is
// taken only if it still holds what the check found: a file put there
// meanwhile is never replaced, nor is a new file put at a name that was free
// (error: something else was put at its name). On failure error (when given)
// says why and nothing is left beside the target, the old file untouched;
// but when the new file stands in the target's place all the same,
// `replaced` (when given) says so and what went wrong after (error says the
// same in one text).
bool replaceChecked(const WriteCheck& target, const QByteArray& bytes, uint keptRights, QString* error = nullptr,
                    Replacement* replaced = nullptr);

// The path by which the system shows an open file (under /proc, which a
// chroot or a container may lack): a write's new file is named from it, and
// a printer that takes only a name writes a file in memory by it.
QString openFilePath(int fd);

// A new empty file in `folder`, open to read and write, with its owner's
// rights alone, at a new hidden name of the one shape a write's new file has
// beside its target (none of the program's file filters takes it); its
// descriptor, and its path in `name`, or -1 with errno set when it could not
// be made. For a file written by another's hand where the program would keep
// it in memory (PrintFile), so that a program ended on the way leaves no more
// than a write does.
int makeHiddenFileIn(const QString& folder, QString& name);

// Puts the folder that holds `path` on the disk, so that a file renamed or
// linked into it keeps its name through a power cut; false (and error, when
// given, says why and that the new file may not be on the disk) when the
// system could not.
bool syncFolderOf(const QString& path, QString* error = nullptr);

// Writes the lines, each followed by CR LF, replacing the file only when the
// whole text was written and is on the disk, then puts its folder on the
// disk (checkWriteTarget, then replaceChecked keeping the permission bits).
// A target that is not a regular file is refused (writeTarget). On failure
// error (when given) says why and the old file is untouched, unless the new
// file stands in its place all the same (replaceChecked): then `replaced`
// (when given) says so and what went wrong after.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr,
                Replacement* replaced = nullptr);

// Sequential reading over lines already in memory, with an end-of-stream test.
class LineStream {
public:
    LineStream() = default;
    explicit LineStream(QStringList lines) : m_lines(std::move(lines)) {}
    // How a text is split into lines: at CR LF or a lone LF (a lone CR
    // stays in its line), or at every CR and LF, CRs followed by an LF
    // counting as one break.
    enum class Breaks { CrLfOrLf, AnyCrOrLf };
    // The lines of a whole text, split as readLines splits a file, or with
    // every CR a line break. No line is copied until it is asked for as a
    // QString, so large files read fast.
    static LineStream overText(QString text, Breaks breaks = Breaks::CrLfOrLf);
    bool atEnd() const;
    // The next line; false (and line untouched) when at the end.
    bool readLine(QString& line);
    // The next line as a view into the stream, valid while the stream lives
    // and is not assigned; false (and line untouched) when at the end.
    bool readLine(QStringView& line);
    // The number of lines read.
    qsizetype position() const { return m_pos; }

private:
    QStringList m_lines;
    QString m_text;
    bool m_overText = false;
    Breaks m_breaks = Breaks::CrLfOrLf;
    qsizetype m_offset = 0; // over a text: where the next line starts
    qsizetype m_pos = 0;
};

} // namespace platform
