#include "FileKindIcons.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QStyle>
#include <utility>

namespace platform {

FileKindIcons::FileKindIcons()
{
    const QStyle* style = QApplication::style();
    const std::pair<IconType, QStyle::StandardPixmap> made[] = {
        {Computer, QStyle::SP_ComputerIcon}, {Desktop, QStyle::SP_DesktopIcon}, {Trashcan, QStyle::SP_TrashIcon},
        {Network, QStyle::SP_DriveNetIcon},  {Drive, QStyle::SP_DriveHDIcon},   {Folder, QStyle::SP_DirIcon},
        {File, QStyle::SP_FileIcon},
    };
    for (const auto& [type, pixmap] : made)
        m_icons[size_t(type)] = style ? style->standardIcon(pixmap) : QIcon();
}

QIcon FileKindIcons::icon(IconType type) const
{
    return size_t(type) < m_icons.size() ? m_icons[size_t(type)] : m_icons[size_t(File)];
}

// QFileInfo tells a folder from its status, which asks the file system about
// the name without opening what it names.
QIcon FileKindIcons::icon(const QFileInfo& info) const { return icon(info.isDir() ? Folder : File); }

QString FileKindIcons::type(const QFileInfo& info) const
{
    return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
}

FileKindIcons& fileKindIcons()
{
    // Never destroyed: a dialog's list may ask for an icon until the very end.
    static FileKindIcons* const icons = new FileKindIcons;
    return *icons;
}

FileKindIconsInside::FileKindIconsInside(QWidget& dialog) : m_dialog(dialog)
{
    // The browser is a dialog of its own, built and shown only when asked
    // for: it is caught as it is polished, before any of it is drawn.
    qApp->installEventFilter(this);
}

FileKindIconsInside::~FileKindIconsInside() { qApp->removeEventFilter(this); }

bool FileKindIconsInside::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Polish && event->type() != QEvent::Show)
        return false;
    FileKindIcons* provider = &fileKindIcons();
    if (auto* fileDialog = qobject_cast<QFileDialog*>(watched)) {
        if (fileDialog->iconProvider() != provider)
            fileDialog->setIconProvider(provider);
    } else if (watched == &m_dialog) {
        for (QFileSystemModel* files : m_dialog.findChildren<QFileSystemModel*>())
            if (files->iconProvider() != provider)
                files->setIconProvider(provider);
    }
    return false;
}

} // namespace platform
