/*
 * Every path is resolved inside the temporary directory through file(), so each helper works on
 * that one folder. Writers make missing parent folders first; read gives empty bytes when a file
 * cannot be opened.
 */
#include "TestFolder.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

TestFolder::TestFolder() = default;

QString TestFolder::file(const QString& relative) const { return platform::joinPath(path(), relative); }

void TestFolder::copyShippedData()
{
    const QString src = QStringLiteral(TDR_SOURCE_DATA);
    QDirIterator it(src, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString rel = QDir(src).relativeFilePath(f);
        const QString dst = file(rel);
        // QFile::copy does not create folders, so the destination's parents are made first.
        QDir().mkpath(QFileInfo(dst).path());
        QFile::copy(f, dst);
        // The copies are owner read-write whatever the source's mode, so a test can overwrite
        // them.
        QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
    QDir().mkpath(file("SaveSiteInfo"));
}

void TestFolder::write(const QString& relative, const QByteArray& bytes)
{
    const QString dst = file(relative);
    QDir().mkpath(QFileInfo(dst).path());
    QFile f(dst);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void TestFolder::writeLines(const QString& relative, const QStringList& lines)
{
    QByteArray bytes;
    // toLatin1 turns characters outside Latin-1 into '?'.
    for (const QString& l : lines)
        bytes += l.toLatin1() + "\r\n";
    write(relative, bytes);
}

QByteArray TestFolder::read(const QString& relative) const
{
    QFile f(file(relative));
    // A missing file reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList TestFolder::entriesBeside(const QString& name) const
{
    // System and Hidden make FIFOs and dot files count too.
    QStringList entries = QDir(path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.removeAll(name);
    return entries;
}
