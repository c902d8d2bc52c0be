// The program's own file dialogs list every file their filter takes, list
// no folder but the one they show, and nothing in a folder they show can
// hold them up. Each dialog is looked at from its own event loop once the
// folder it shows is listed.
#include "FifoWatch.h"
#include "QStringPrinter.h"
#include "TestFolder.h"
#include "WhenShown.h"

#include "platform/ui/FileKindIcons.h"
#include "platform/ui/QtUiServices.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Open = std::function<std::optional<QString>(platform::QtUiServices&)>;

// From the moment a file dialog shows: each folder its lists load, in order.
void recordListed(QFileDialog& dialog, QStringList& listed)
{
    for (QFileSystemModel* files : dialog.findChildren<QFileSystemModel*>())
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog,
                         [&listed](const QString& folder) { listed << folder; });
}

// Waits, in the dialog's own loop, until the folder it shows is listed and
// what that set off has run: its entries are in its list, the name it
// proposes selected among them.
void waitUntilListed(const QFileDialog& dialog, const QStringList& listed)
{
    const QString folder = dialog.directory().absolutePath();
    runUntil([&] { return listed.contains(folder); });
    runUntilIdle();
}

// The type of every entry a dialog's lists know, each once: the folder it
// shows, the folders above it, the places beside, and what is listed.
QStringList typesKnown(const QFileDialog& dialog)
{
    QStringList types;
    const std::function<void(const QFileSystemModel&, const QModelIndex&)> walk = [&](const QFileSystemModel& files,
                                                                                      const QModelIndex& parent) {
        for (int r = 0; r < files.rowCount(parent); ++r) {
            types << files.index(r, 2, parent).data().toString();
            walk(files, files.index(r, 0, parent));
        }
    };
    for (const QFileSystemModel* files : dialog.findChildren<QFileSystemModel*>())
        walk(*files, QModelIndex());
    types.removeDuplicates();
    types.sort();
    return types;
}

// A program file dialog as it opened.
struct Opened {
    // As it showed, before anything it set off was answered: the types of
    // what its lists knew, each given by the icons in force as it was made.
    QStringList typesAtShow;
    // Once the folder it shows was listed: the folders its lists loaded
    // until then, each once, and what it was.
    QStringList listed;
    bool backEnabled = true;
    bool ownDialog = false; // Qt's widgets on every desktop, never the desktop's chooser
};

// Runs a dialog of the real services and hands the first file dialog that
// shows to `look` once the folder it shows is listed; the dialog is then
// cancelled.
Opened lookAtDialog(const Open& open, const std::function<void(QFileDialog&)>& look = {})
{
    Opened opened;
    const WhenShown<QFileDialog> watch(
        [&](QFileDialog& dialog) {
            waitUntilListed(dialog, opened.listed);
            opened.listed.removeDuplicates();
            if (const auto* back = dialog.findChild<QToolButton*>(QStringLiteral("backButton")))
                opened.backEnabled = back->isEnabled();
            opened.ownDialog = dialog.testOption(QFileDialog::DontUseNativeDialog)
                               && QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
            if (look)
                look(dialog);
            dialog.reject();
        },
        [&](QFileDialog& dialog) {
            opened.typesAtShow = typesKnown(dialog);
            recordListed(dialog, opened.listed);
        });
    // The services make every dialog the program's own, whatever was set
    // before them.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    platform::QtUiServices services;
    EXPECT_EQ(open(services), std::nullopt) << "cancelled";
    EXPECT_EQ(watch.shown(), 1);
    return opened;
}

// The names a dialog of the real services lists in the folder it opens in.
QStringList namesListed(const Open& open)
{
    QStringList names;
    lookAtDialog(open, [&](QFileDialog& dialog) {
        const auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* model = view->model();
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
            names << model->index(r, 0, view->rootIndex()).data().toString();
    });
    names.sort();
    return names;
}

bool answersFromTheKind(const QAbstractFileIconProvider* provider)
{
    return dynamic_cast<const platform::FileKindIcons*>(provider) != nullptr;
}

// The program's two file dialogs, by their title.
using OpenRequest = std::function<std::optional<QString>(platform::QtUiServices&, const platform::FileDialogRequest&)>;
const std::pair<const char*, OpenRequest> kFileDialogs[] = {
    {"Open", [](platform::QtUiServices& s, const platform::FileDialogRequest& r) { return s.openFileName(r); }},
    {"Save As", [](platform::QtUiServices& s, const platform::FileDialogRequest& r) { return s.saveFileName(r); }},
};

// The program's save dialog as the printer dialog's browser: once it lists
// its folder and its name field has the focus, as a person finds it, a name
// is typed over the one proposed and the dialog answered; with no name, it
// is cancelled. What it proposed and whether it was the program's own are
// kept.
struct Browser {
    QString typed;
    int seen = 0;
    bool ours = false;
    bool ownDialog = false;
    QStringList proposed;
    QStringList listed;

    void answer(QFileDialog& browser)
    {
        waitUntilListed(browser, listed);
        ++seen;
        ours = answersFromTheKind(browser.iconProvider());
        ownDialog = browser.testOption(QFileDialog::DontUseNativeDialog);
        proposed = browser.selectedFiles();
        auto* name = browser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        if (typed.isEmpty()) {
            browser.reject();
            return;
        }
        runUntil([&] { return name->hasFocus(); });
        name->setText(typed);
        static_cast<QDialog&>(browser).accept();
    }
};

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
    EXPECT_EQ(namesListed([&](platform::QtUiServices& s) { return s.openFileName(request); }), expected);
    request.mustExist = false;
    request.title = QStringLiteral("New");
    EXPECT_EQ(namesListed([&](platform::QtUiServices& s) { return s.openFileName(request); }), expected);
    request.title = QStringLiteral("Save As");
    EXPECT_EQ(namesListed([&](platform::QtUiServices& s) { return s.saveFileName(request); }), expected);
}

// Qt would list the root folder, and the folder a file dialog last showed
// (here an earlier dialog's), before the dialog's own, each a step of Back
// and each with Qt's own icons until the program's are given: a hung mount
// in either would leave the dialog's list empty. The dialog lists its own
// folder alone, with the program's icons from the start (Qt's would call the
// root folder a drive), and is Qt's widgets, not the desktop's chooser.
TEST(FileDialog, ListsItsOwnFolderAloneWithTheProgramsIconsAndBackStartsDisabled)
{
    for (const auto& [title, open] : kFileDialogs)
        for (const bool proposed : {false, true}) {
            SCOPED_TRACE(std::string(title) + (proposed ? ", a name proposed" : ""));
            TestFolder dir;
            dir.write("Earlier/old.txt", "x\r\n");
            dir.write("Sites/site.txt", "x\r\n");
            platform::FileDialogRequest request;
            request.title = QString::fromLatin1(title);
            request.filter = QStringLiteral("TDR Files(*.txt)");
            request.initDir = dir.file("Earlier");
            lookAtDialog([&](platform::QtUiServices& s) { return open(s, request); });
            request.initDir = dir.file("Sites");
            if (proposed)
                request.fileName = QStringLiteral("site.txt");
            const Opened opened = lookAtDialog([&](platform::QtUiServices& s) { return open(s, request); });
            QStringList notTheKinds = opened.typesAtShow;
            notTheKinds.removeAll(QStringLiteral("File"));
            EXPECT_TRUE(notTheKinds.removeAll(QStringLiteral("Folder")) > 0);
            EXPECT_TRUE(notTheKinds.isEmpty()) << notTheKinds.join(", ").toStdString();
            EXPECT_EQ(opened.listed, QStringList({dir.file("Sites")})) << opened.listed.join(", ").toStdString();
            EXPECT_FALSE(opened.backEnabled);
            EXPECT_TRUE(opened.ownDialog);
        }
}

// A file that becomes a FIFO the moment anything opens it: Qt's own icons
// would open it to find its type and wait there for a writer. The dialog's
// icons and types come from the entry's kind, so nothing opens it, on a name
// with an extension and on one without.
TEST(FileDialog, AFileThatTurnsIntoAFifoWhenOpenedHoldsNoDialogUp)
{
    for (const auto& [title, open] : kFileDialogs)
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
                    [&](QFileDialog& dialog) {
                        ours = answersFromTheKind(dialog.iconProvider());
                        where = dialog.directory().absolutePath();
                        chosen = dialog.selectedFiles();
                        dialog.setViewMode(QFileDialog::Detail);
                        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
                        ASSERT_NE(view, nullptr);
                        const QAbstractItemModel* model = view->model();
                        const QModelIndex folder = view->rootIndex();
                        view->grab(); // drawn, icons and all
                        for (int r = 0; r < model->rowCount(folder); ++r)
                            shown << QStringLiteral("%1: %2%3")
                                         .arg(
                                             model->index(r, 0, folder).data().toString(),
                                             model->index(r, 2, folder).data().toString(),
                                             model->index(r, 0, folder).data(Qt::DecorationRole).value<QIcon>().isNull()
                                                 ? QStringLiteral(", no icon")
                                                 : QString());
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
        Browser browser;
        browser.typed = QStringLiteral("chosen.pdf");
        const WhenShown<QFileDialog> browsed([&](QFileDialog& b) { browser.answer(b); },
                                             [&](QFileDialog& b) { recordListed(b, browser.listed); });
        QString named;
        QList<bool> completionOurs;
        const WhenShown<QPrintDialog> printDialog([&](QPrintDialog& dialog) {
            for (const QFileSystemModel* files : dialog.findChildren<QFileSystemModel*>())
                completionOurs << answersFromTheKind(files->iconProvider());
            if (auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser")))
                browse->click();
            if (const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
                named = field->text();
            dialog.reject();
        });
        platform::QtUiServices services;
        EXPECT_FALSE(services.printerDialog(printer)) << "cancelled";
        EXPECT_EQ(browser.seen, 1);
        EXPECT_TRUE(browser.ours);
        EXPECT_TRUE(browser.ownDialog);
        EXPECT_EQ(browser.proposed, QStringList({path})) << "the browser proposes the dialog's name";
        EXPECT_EQ(browser.listed, QStringList({dir.path()}))
            << "the browser lists its own folder alone: " << browser.listed.join(", ").toStdString();
        EXPECT_EQ(named.toStdString(), dir.file("chosen.pdf").toStdString()) << "the name chosen is the dialog's";
        EXPECT_FALSE(completionOurs.isEmpty());
        EXPECT_FALSE(completionOurs.contains(false));
        EXPECT_EQ(swap.swaps(), 0) << "the proposed file was opened";
        EXPECT_FALSE(watch.readerWaited()) << "the dialog waited in the FIFO";
        EXPECT_FALSE(QFile::exists(dir.file("chosen.pdf")));
    }
}

// With a printer queue selected, a name chosen with the browser selects
// printing to that file, as Qt's own browser did: the printers' last entry,
// Print to File, and the printer prints to the name once the dialog is
// accepted. Cancelled, the browser leaves the queue and the name as they
// were. No test reaches a print server: the queue is one put in the list
// and chosen there without asking a server about it.
TEST(FileDialog, ANameChosenWithThePrinterDialogsBrowserSelectsPrintingToThatFile)
{
    const QString queue = QStringLiteral("Office Queue");
    for (const bool chosen : {true, false}) {
        SCOPED_TRACE(chosen ? "chosen" : "cancelled");
        TestFolder dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.file("first.pdf"));
        Browser browser;
        if (chosen)
            browser.typed = QStringLiteral("chosen.pdf");
        const WhenShown<QFileDialog> browsed([&](QFileDialog& b) { browser.answer(b); },
                                             [&](QFileDialog& b) { recordListed(b, browser.listed); });
        QString selected;    // the printer selected after the browser
        bool onLast = false; // and whether it was the last entry
        QString named;
        const WhenShown<QPrintDialog> printDialog([&](QPrintDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
            const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_TRUE(printers && browse && field);
            {
                const QSignalBlocker unasked(printers);
                printers->insertItem(0, queue);
                printers->setCurrentIndex(0);
            }
            browse->click();
            selected = printers->currentText();
            onLast = printers->currentIndex() == printers->count() - 1;
            named = field->text();
            if (chosen)
                dialog.accept();
            else
                dialog.reject();
        });
        platform::QtUiServices services;
        EXPECT_EQ(services.printerDialog(printer), chosen);
        EXPECT_EQ(browser.seen, 1);
        if (chosen) {
            EXPECT_TRUE(onLast) << selected.toStdString();
            EXPECT_EQ(named, dir.file("chosen.pdf"));
            EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
            EXPECT_EQ(printer.outputFileName(), dir.file("chosen.pdf"));
        } else {
            EXPECT_EQ(selected, queue);
            EXPECT_EQ(named, dir.file("first.pdf"));
        }
        EXPECT_FALSE(QFile::exists(dir.file("chosen.pdf"))) << "nothing was printed";
    }
}

// A folder the dialog is asked to open in that is not there (removed since
// it was remembered, never made) opens the nearest folder above it that is,
// one level up or more, with the name proposed and no other: the missing
// folder's own name is not proposed as a file's.
TEST(FileDialog, AFolderThatIsNotThereOpensTheNearestFolderAboveIt)
{
    for (const auto& [title, open] : kFileDialogs) {
        TestFolder dir;
        dir.write("Program/kept.txt", "x\r\n");
        const struct {
            const char* name;
            QString initDir;
            QString fileName;
            QString shown;    // the folder it shows
            QString proposed; // the name in its name field
        } cases[] = {
            {"a missing folder", dir.file("Program/SaveSiteInfo"), "", dir.file("Program"), ""},
            {"a missing folder, a name proposed", dir.file("Program/SaveSiteInfo"), "site.txt", dir.file("Program"),
             "site.txt"},
            {"a missing folder two levels deep", dir.file("Program/Gone/SaveSiteInfo"), "", dir.file("Program"), ""},
            {"a missing folder two levels deep, a name proposed", dir.file("Program/Gone/SaveSiteInfo"), "site.txt",
             dir.file("Program"), "site.txt"},
            {"a remembered name whose folder is gone", dir.file("Program"), dir.file("Program/Gone/Sites/site.txt"),
             dir.file("Program"), "site.txt"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(title) + ": " + c.name);
            platform::FileDialogRequest request;
            request.title = QString::fromLatin1(title);
            request.filter = QStringLiteral("TDR Files(*.txt)");
            request.initDir = c.initDir;
            request.fileName = c.fileName;
            QString shown;
            QString proposed;
            const Opened opened =
                lookAtDialog([&](platform::QtUiServices& s) { return open(s, request); },
                             [&](QFileDialog& dialog) {
                                 shown = dialog.directory().absolutePath();
                                 if (const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                                     proposed = name->text();
                             });
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(proposed, c.proposed);
            EXPECT_EQ(opened.listed, QStringList({c.shown})) << opened.listed.join(", ").toStdString();
            EXPECT_FALSE(QFileInfo::exists(dir.file("Program/SaveSiteInfo"))
                         || QFileInfo::exists(dir.file("Program/Gone")))
                << "nothing is made";
        }
    }
}

// The printer dialog's Print to File browser lists no name that begins with a
// dot, as Qt's own browser did: neither a hidden file left by a print that
// was stopped nor a user's settings file is offered as a PDF's name. The
// program's site dialogs list such files (above).
TEST(FileDialog, ThePrintToFileBrowserListsNoNameThatBeginsWithADot)
{
    TestFolder dir;
    for (const char* name : {".tdr-Ab12Cd.tmp", ".profile", ".config/settings", "report.pdf", "Sites/site.txt"})
        dir.write(QString::fromLatin1(name), "x\r\n");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file("report.pdf"));
    QStringList listed;
    QStringList names;
    const WhenShown<QFileDialog> browsed(
        [&](QFileDialog& browser) {
            waitUntilListed(browser, listed);
            const auto* view = browser.findChild<QListView*>(QStringLiteral("listView"));
            ASSERT_NE(view, nullptr);
            const QAbstractItemModel* model = view->model();
            for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
                names << model->index(r, 0, view->rootIndex()).data().toString();
            browser.reject();
        },
        [&](QFileDialog& browser) { recordListed(browser, listed); });
    const WhenShown<QPrintDialog> printDialog([&](QPrintDialog& dialog) {
        if (auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser")))
            browse->click();
        dialog.reject();
    });
    platform::QtUiServices services;
    EXPECT_FALSE(services.printerDialog(printer)) << "cancelled";
    EXPECT_EQ(browsed.shown(), 1);
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("Sites"), QStringLiteral("report.pdf")}));
}

namespace {
// How a box's text is shown: its label's text format, and the text a reader
// is given (markup read as such is gone from it).
struct BoxText {
    Qt::TextFormat format = Qt::RichText;
    QString shown;
};

BoxText boxText(const QMessageBox& box)
{
    BoxText seen;
    if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        seen.format = label->textFormat();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
        seen.shown = read ? read->text(QAccessible::Name) : QString();
    }
    return seen;
}
} // namespace

// Qt's own box for a name typed into the Open dialog that is not there holds
// the name: it shows it as written, a tag in it never read as markup.
TEST(FileDialog, QtsOwnBoxShowsATypedNameAsWritten)
{
    TestFolder dir;
    dir.write("Sites/site.txt", "x\r\n");
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.initDir = dir.file("Sites");
    request.filter = QStringLiteral("TDR Files(*.txt)");
    const QString typed = QStringLiteral("<b>North Road.txt"); // no slash: a name, not a path
    BoxText seen;
    const WhenShown<QMessageBox> box([&](QMessageBox& b) {
        seen = boxText(b);
        b.done(QMessageBox::Ok);
    });
    lookAtDialog([&](platform::QtUiServices& s) { return s.openFileName(request); },
                 [&](QFileDialog& dialog) {
                     auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                     ASSERT_NE(name, nullptr);
                     name->setText(typed);
                     // Qt's box says the file is not there; the dialog stays.
                     static_cast<QDialog&>(dialog).accept();
                 });
    EXPECT_EQ(box.shown(), 1);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_TRUE(seen.shown.startsWith(typed + "\n")) << seen.shown.toStdString();
}

// Qt's printer dialog puts up boxes of its own about the file it is to print
// to (a folder at the name, a file there already), with the file's name in
// them: they show it as written, a tag in it never read as markup, and the
// file is left as it was.
TEST(FileDialog, ThePrinterDialogsOwnBoxesShowTheFilesNameAsWritten)
{
    const struct {
        const char* name;
        const char* made;   // what the test puts in the folder
        const char* target; // the name printed to
    } cases[] = {
        {"a folder at the name", "<b>Sites/site.txt", "<b>Sites"},
        {"a file there already", "<i>report.pdf", "<i>report.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder dir;
        dir.write(QString::fromLatin1(c.made), "x\r\n");
        const QString target = dir.file(QString::fromLatin1(c.target));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        BoxText seen;
        const WhenShown<QMessageBox> box([&](QMessageBox& b) {
            seen = boxText(b);
            b.done(QMessageBox::No);
        });
        const WhenShown<QPrintDialog> printDialog([&](QPrintDialog& dialog) {
            // Its Print button has Qt look at the file and put up its box;
            // the dialog stays.
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_TRUE(buttons && buttons->button(QDialogButtonBox::Ok));
            buttons->button(QDialogButtonBox::Ok)->click();
            dialog.reject();
        });
        platform::QtUiServices services;
        EXPECT_FALSE(services.printerDialog(printer)) << "cancelled after the box";
        EXPECT_EQ(box.shown(), 1);
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_TRUE(seen.shown.contains(target)) << seen.shown.toStdString();
        EXPECT_EQ(dir.read(QString::fromLatin1(c.made)), QByteArray("x\r\n"));
    }
}
