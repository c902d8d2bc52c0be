#pragma once
// Device nodes for the tests of writes onto what is not a regular file. Root
// makes a node of its own, one that swallows what is written (the null
// device's numbers); a user without CAP_MKNOD cannot, so a case that needs
// the node itself is skipped for it, and a link to a device leads to
// /dev/null instead, which nothing such a user runs can replace. Root's link
// never leads there: a faulty write that replaced what a link leads to would
// replace the system's.

#include <QFile>
#include <QString>

#include <cerrno>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace devicenodes {

// Why a case that needs a node of its own is skipped.
inline constexpr const char* kSkipReason = "making a device node takes CAP_MKNOD, which this user lacks";

enum class Made { Yes, NotAllowed, Failed };

// Makes a device node at `path`.
inline Made makeDevice(const QString& path)
{
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        return Made::Yes;
    return errno == EPERM ? Made::NotAllowed : Made::Failed;
}

// A device for a link to lead to: a node of its own at `ownPath` when one
// may be made, else /dev/null; empty when neither is there.
inline QString deviceToLinkTo(const QString& ownPath)
{
    switch (makeDevice(ownPath)) {
    case Made::Yes: return ownPath;
    case Made::NotAllowed: return QStringLiteral("/dev/null");
    case Made::Failed: break;
    }
    return {};
}

} // namespace devicenodes
