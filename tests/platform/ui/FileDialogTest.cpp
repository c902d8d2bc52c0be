// The program's own file dialogs list every file their filter takes, and
// nothing in a folder they show can hold them up.
#include "FifoWatch.h"
#include "QStringPrinter.h"
#include "TestFolder.h"

#include "platform/ui/FileKindIcons.h"
#include "platform/ui/QtUiServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Runs a dialog of the real services and returns the names it lists in the
// folder it opens in, once its listing has come in; the dialog is cancelled.
QStringList namesListed(const std::function<std::optional<QString>(platform::QtUiServices&)>& open, int expected)
{
    QStringList names;
    QElapsedTimer waited;
    waited.start();
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            const auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            if (!view)
                continue;
            const QAbstractItemModel* model = view->model();
            // The folder is read in the background: wait for its names.
            if (model->rowCount(view->rootIndex()) < expected && waited.elapsed() < 5000)
                continue;
            for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
                names << model->index(r, 0, view->rootIndex()).data().toString();
            dialog->reject();
        }
    });
    look.start();
    platform::QtUiServices services;
    EXPECT_EQ(open(services), std::nullopt) << "cancelled";
    names.sort();
    return names;
}

// Runs a dialog of the real services and hands the first file dialog that
// shows to `look` until it says it is done (or after ten seconds); the dialog
// is cancelled.
void lookAtDialog(const std::function<std::optional<QString>(platform::QtUiServices&)>& open,
                  const std::function<bool(QFileDialog&, bool late)>& look)
{
    QElapsedTimer waited;
    waited.start();
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                const bool late = waited.elapsed() > 10000;
                if (look(*dialog, late) || late)
                    dialog->reject();
            }
    });
    timer.start();
    platform::QtUiServices services;
    EXPECT_EQ(open(services), std::nullopt) << "cancelled";
}

bool answersFromTheKind(const QAbstractFileIconProvider* provider)
{
    return dynamic_cast<const platform::FileKindIcons*>(provider) != nullptr;
}

} // namespace

TEST(FileDialog, ListsEveryFileItsFilterTakesInAnyLetterCaseAndWithALeadingDot)
{
    TestFolder dir;
    for (const char* name : {"site.txt", "LOUD.TXT", ".txt", ".hidden site.txt", "Main St. Station.txt", "other.dat"})
        dir.write(QStringLiteral("SaveSiteInfo/") + name, "x\r\n");
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.initDir = dir.file("SaveSiteInfo");
    request.filter = QStringLiteral("TDR Files(*.txt)");
    const QStringList expected = {".hidden site.txt", ".txt", "LOUD.TXT", "Main St. Station.txt", "site.txt"};
    request.mustExist = true;
    EXPECT_EQ(namesListed([&](platform::QtUiServices& s) { return s.openFileName(request); }, 5), expected);
    request.mustExist = false;
    request.title = QStringLiteral("New");
    EXPECT_EQ(namesListed([&](platform::QtUiServices& s) { return s.openFileName(request); }, 5), expected);
    request.title = QStringLiteral("Save As");
    EXPECT_EQ(namesListed([&](platform::QtUiServices& s) { return s.saveFileName(request); }, 5), expected);
}

// A file that becomes a FIFO the moment anything opens it: Qt's own icons
// would open it to find its type and wait there for a writer. The dialog's
// icons and types come from the entry's kind, so nothing opens it, on a name
// with an extension and on one without.
TEST(FileDialog, AFileThatTurnsIntoAFifoWhenOpenedHoldsNoDialogUp)
{
    using Open = std::function<std::optional<QString>(platform::QtUiServices&, const platform::FileDialogRequest&)>;
    const std::pair<const char*, Open> dialogs[] = {
        {"Open", [](platform::QtUiServices& s, const platform::FileDialogRequest& r) { return s.openFileName(r); }},
        {"Save As", [](platform::QtUiServices& s, const platform::FileDialogRequest& r) { return s.saveFileName(r); }},
    };
    for (const auto& [title, open] : dialogs)
        for (const QString& name : {QStringLiteral("z.dat"), QStringLiteral("z")})
            for (const bool proposed : {false, true}) {
                SCOPED_TRACE(std::string(title) + " with " + name.toStdString() + (proposed ? ", proposed" : ""));
                TestFolder dir;
                dir.write("Sites/" + name, "x\r\n");
                dir.write("Sites/Older/kept.txt", "x\r\n");
                platform::FileDialogRequest request;
                request.title = QString::fromLatin1(title);
                request.initDir = dir.file("Sites");
                request.mustExist = true;
                if (proposed)
                    request.fileName = name; // as the last choice is proposed again
                const QString path = dir.file("Sites/" + name);
                FifoWatch watch(path, FifoWatch::Made::Later);
                const SwappedForFifo swap(path);
                bool ours = false;
                QString where;
                QStringList chosen;
                QStringList shown; // each entry's name, type and whether it has an icon
                lookAtDialog(
                    [&](platform::QtUiServices& s) { return open(s, request); },
                    [&](QFileDialog& dialog, bool late) {
                        ours = answersFromTheKind(dialog.iconProvider());
                        where = dialog.directory().absolutePath();
                        chosen = dialog.selectedFiles();
                        dialog.setViewMode(QFileDialog::Detail);
                        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
                        if (!view)
                            return false;
                        const QAbstractItemModel* model = view->model();
                        const QModelIndex folder = view->rootIndex();
                        if (model->rowCount(folder) < 2 && !late)
                            return false;
                        view->grab(); // drawn, icons and all
                        for (int r = 0; r < model->rowCount(folder); ++r)
                            shown << QStringLiteral("%1: %2%3")
                                         .arg(
                                             model->index(r, 0, folder).data().toString(),
                                             model->index(r, 2, folder).data().toString(),
                                             model->index(r, 0, folder).data(Qt::DecorationRole).value<QIcon>().isNull()
                                                 ? QStringLiteral(", no icon")
                                                 : QString());
                        return true;
                    });
                EXPECT_TRUE(ours);
                EXPECT_EQ(where, dir.file("Sites")) << "it opens in its folder";
                if (proposed) {
                    EXPECT_EQ(chosen, QStringList({path})) << "with the name it proposes";
                }
                shown.sort();
                EXPECT_EQ(shown, QStringList({QStringLiteral("Older: Folder"), name + QStringLiteral(": File")}));
                EXPECT_EQ(swap.swaps(), 0) << "the file was opened";
                EXPECT_FALSE(watch.readerWaited()) << "the dialog waited in the FIFO";
            }
}

// The printer dialog's file browser (Print to File) and the completion of
// its file name list folders as the program's file dialogs do: the name the
// dialog proposes, which becomes a FIFO when opened, is never opened, and the
// name chosen in the browser becomes the dialog's file name.
TEST(FileDialog, ThePrinterDialogsFileBrowserAndNameCompletionAnswerFromTheKind)
{
    for (const QString& name : {QStringLiteral("z"), QStringLiteral("z.dat")}) {
        SCOPED_TRACE(name.toStdString());
        TestFolder dir;
        dir.write(name, "x\r\n");
        const QString path = dir.file(name);
        FifoWatch watch(path, FifoWatch::Made::Later);
        const SwappedForFifo swap(path);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        bool browserSeen = false;
        bool browserOurs = false;
        QStringList proposed;
        QString named;
        QList<bool> completionOurs;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QPrintDialog*>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                for (const QFileSystemModel* files : dialog->findChildren<QFileSystemModel*>())
                    completionOurs << answersFromTheKind(files->iconProvider());
                auto* browse = dialog->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
                if (browse && browse->isVisibleTo(dialog)) {
                    // The browser runs its own loop inside the click, where
                    // this timer does not fire again.
                    QTimer::singleShot(50, [&] {
                        for (QWidget* b : QApplication::topLevelWidgets())
                            if (auto* browser = qobject_cast<QFileDialog*>(b); browser && browser->isVisible()) {
                                browserSeen = true;
                                browserOurs = answersFromTheKind(browser->iconProvider());
                                proposed = browser->selectedFiles();
                                // Typed over the name proposed.
                                if (auto* typed = browser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                                    typed->setText(QStringLiteral("chosen.pdf"));
                                static_cast<QDialog*>(browser)->accept();
                            }
                    });
                    browse->click();
                }
                if (const auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                    named = field->text();
                dialog->reject();
            }
        });
        timer.start();
        platform::QtUiServices services;
        EXPECT_FALSE(services.printerDialog(printer)) << "cancelled";
        timer.stop();
        EXPECT_TRUE(browserSeen);
        EXPECT_TRUE(browserOurs);
        EXPECT_EQ(proposed, QStringList({path})) << "the browser proposes the dialog's name";
        EXPECT_EQ(named.toStdString(), dir.file("chosen.pdf").toStdString()) << "the name chosen is the dialog's";
        EXPECT_FALSE(completionOurs.isEmpty());
        EXPECT_FALSE(completionOurs.contains(false));
        EXPECT_EQ(swap.swaps(), 0) << "the proposed file was opened";
        EXPECT_FALSE(watch.readerWaited()) << "the dialog waited in the FIFO";
        EXPECT_FALSE(QFile::exists(dir.file("chosen.pdf")));
    }
}
