#pragma once
// A print to a file is drawn into a file in memory, then written as every
// other file the program writes (platform::replaceChecked): through a new
// file beside it that takes its place only once the whole document is in it
// and on the disk, and only while the name still holds what was checked
// before the print began. A failure, a Cancel or the program's end on the
// way leave the old file as it was, and a failure says the system's reason.
// Where the printer cannot reach the file in memory by the system's path of
// an open file (no /proc), it draws into a file at a hidden name beside the
// target instead, as a write's new file stands there where it cannot be
// unnamed; that file goes once it is read, before the new one is made.

#include "platform/TextFile.h"

#include <QString>

namespace reports {

class PrintFile {
public:
    PrintFile() = default;
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;
    ~PrintFile();

    // Checks `target` (the file at the end of its links) as every write
    // does and makes the file the printer writes, in memory or at a hidden
    // name beside the target; false when the target is not a regular file
    // (a FIFO, a device, a link that leads nowhere: nothing replaces them),
    // is an existing file the user may not write, stands in a folder the
    // user may not write in, or no file could be made.
    bool reserve(const QString& target);
    // The name the printer writes to.
    QString path() const;
    // Writes the printed document in the place of the target, with the
    // target's rights (a new file's rights as any other file the program
    // writes), once it is whole, then puts the folder on the disk. False
    // when any step failed; replaced() tells when the new file stands in the
    // target's place all the same (only a step after that failed) and what
    // failed.
    bool commit();
    // Why reserve or commit failed; when neither did, the print stopped in
    // the printer (the printer did not finish the document). A document
    // drawn beside the target that ended short has the disk's reason when
    // the disk refuses more.
    QString error() const;
    // Whether the failed commit left the printed document in the target's
    // place, and what failed after.
    const platform::Replacement& replaced() const { return m_replaced; }

private:
    platform::WriteCheck m_target;
    QString m_error;
    platform::Replacement m_replaced;
    int m_drawn = -1;      // the file the printed document is drawn into
    QString m_drawnPath;   // the name the printer writes it by
    QString m_hiddenName;  // its name beside the target, while it has one
    bool m_onDisk = false; // drawn beside the target rather than in memory
    void removeHidden();
};

} // namespace reports
