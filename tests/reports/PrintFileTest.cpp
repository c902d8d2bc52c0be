// Print to a file where the printer cannot reach a file in memory by the
// system's path of an open file (no /proc): the document is drawn into a
// hidden file beside the target, its owner's alone, and that file goes once
// it is read, before the new file is made, so that a program ended on the
// way leaves no more than one hidden file there, as any write does.
#include "FaultInjection.h"
#include "TestFolder.h"

#include "reports/PrintFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The least a printer leaves as a whole document: a header, a cross-reference
// table where the end says, and the end.
const QByteArray kPdf = "%PDF-1.4\nxref\n0 0\ntrailer\n<<>>\nstartxref\n9\n%%EOF\n";

// What the printer does: writes the document at the name it is given.
bool draw(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kPdf) == kPdf.size();
}

} // namespace

// The file drawn beside the target has a hidden name and its owner's rights
// alone, whatever the umask lets others have; the print replaces the target
// and nothing is left beside it.
TEST(PrintFile, WithoutProcTheDocumentIsDrawnBesideTheTargetForItsOwnerAlone)
{
    ASSERT_TRUE(faultInjectionLoaded());
    TestFolder dir;
    dir.write("report.pdf", "%PDF-1.4 the report printed last week");
    const mode_t mask = ::umask(022);
    {
        const ProcMissing noProc;
        reports::PrintFile file;
        ASSERT_TRUE(file.reserve(dir.file("report.pdf"))) << file.error().toStdString();
        EXPECT_GE(noProc.refused(), 1) << "the file in memory was out of the printer's reach";
        const QFileInfo drawn(file.path());
        EXPECT_EQ(drawn.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        EXPECT_TRUE(drawn.fileName().startsWith('.')) << drawn.fileName().toStdString();
        struct stat st{};
        ASSERT_EQ(::stat(QFile::encodeName(file.path()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u) << "the owner's alone";
        ASSERT_TRUE(draw(file.path()));
        EXPECT_TRUE(file.commit()) << file.error().toStdString();
    }
    ::umask(mask);
    EXPECT_EQ(dir.read("report.pdf"), kPdf);
    EXPECT_EQ(dir.entriesBeside("report.pdf"), QStringList{}) << "nothing is left beside it";
}

// A program killed as the print's new file is put on the disk leaves that
// one hidden file beside the target, and the old file as it was: the file
// drawn beside the target went before the new one was made.
TEST(PrintFile, WithoutProcAPrintKilledAsItIsWrittenLeavesOneHiddenFile)
{
    ASSERT_TRUE(faultInjectionLoaded());
    TestFolder dir;
    const QByteArray old = "%PDF-1.4 the report printed last week";
    dir.write("report.pdf", old);
    const QString target = dir.file("report.pdf");
    const pid_t child = ::fork();
    if (child == 0) {
        const ProcMissing noProc;
        reports::PrintFile file;
        if (!file.reserve(target) || !draw(file.path()))
            ::_exit(1);
        const KilledAt kill(dir.path() + "/", KilledAt::Step::FileSync);
        file.commit();
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        ASSERT_EQ(errno, EINTR);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed as the new file was put on the disk";
    EXPECT_EQ(dir.read("report.pdf"), old);
    const QStringList left = dir.entriesBeside("report.pdf");
    ASSERT_EQ(left.size(), 1) << left.join(", ").toStdString();
    EXPECT_TRUE(left.front().startsWith('.')) << left.front().toStdString();
    EXPECT_EQ(dir.read(left.front()), kPdf) << "the new file, whole";
}
