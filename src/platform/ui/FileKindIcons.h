#pragma once
// The icons and type names of the program's file dialogs, told from what an
// entry is (a folder or a file) and never from what it holds. Qt's own
// provider reads a file's first bytes to find its type: a FIFO put at the name
// would hold the window in that open for good.

#include <QAbstractFileIconProvider>
#include <QIcon>
#include <QObject>
#include <array>

class QWidget;

namespace platform {

// Answers from the kind of entry alone, as the file system reports it without
// opening the entry: a folder's icon and "Folder" for a folder, a file's icon
// and "File" for anything else. A file list asks from its own thread, where
// no icon may be made: the icons are made once, with the provider, in the
// thread of the windows.
class FileKindIcons : public QAbstractFileIconProvider {
public:
    FileKindIcons();
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    std::array<QIcon, 7> m_icons; // by IconType
};

// The one provider every file dialog of the program uses; it lives as long as
// the program, so a dialog or list that outlives its command never holds a
// provider that is gone.
FileKindIcons& fileKindIcons();

// Gives the file dialogs and file lists that Qt builds inside a dialog of its
// own (the printer dialog's name completion, and any file dialog Qt shows
// from it) the provider above, from the moment each is shown, while this
// lives.
class FileKindIconsInside : public QObject {
public:
    explicit FileKindIconsInside(QWidget& dialog);
    ~FileKindIconsInside() override;
    FileKindIconsInside(const FileKindIconsInside&) = delete;
    FileKindIconsInside& operator=(const FileKindIconsInside&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_dialog;
};

} // namespace platform
