#include "QtUiServices.h"
#include "FileKindIcons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {
// Where a file dialog opens: the folder, with the proposed name when there is one.
QString startPath(const FileDialogRequest& request)
{
    // A name remembered from the last choice is a whole path: it holds its folder.
    if (QDir::isAbsolutePath(request.fileName))
        return request.fileName;
    return request.fileName.isEmpty() ? request.initDir : request.initDir + "/" + request.fileName;
}

// The folder a dialog shows for `folder`: itself, or where it is missing
// (removed since it was remembered, or never made) the nearest folder above
// it that is there, as a path typed into the dialog would lead; the working
// folder when none is, or none was asked for.
QString nearestFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QDir::cleanPath(QDir::currentPath());
    QFileInfo at(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    while (!at.isDir()) {
        const QString up = at.absolutePath();
        if (up == at.absoluteFilePath())
            return QDir::cleanPath(QDir::currentPath());
        at = QFileInfo(up);
    }
    return at.absoluteFilePath();
}
} // namespace

namespace {
// A box or dialog is answered with the ordinary pointer, also while the
// command that opened it shows the hourglass.
class ArrowWhileOpen {
public:
    explicit ArrowWhileOpen(bool hourglass)
        : m_on(hourglass && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    {
        if (m_on)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileOpen()
    {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
    }
    ArrowWhileOpen(const ArrowWhileOpen&) = delete;
    ArrowWhileOpen& operator=(const ArrowWhileOpen&) = delete;

private:
    bool m_on;
};
} // namespace

namespace {
// A box is at least as wide as its title needs in the title bar. QMessageBox
// sizes itself for its text and leaves too little beside the title, which the
// window manager then cuts. The least width is a spacer across the box's grid,
// so the box still lays its text out itself: a long text wraps as it would,
// and a box already wide enough is unchanged. The grid is built anew by some
// setters, so this comes after the last of them. A title wider than half the
// screen is left to the window manager, rather than a box that wide: the
// spacer is no wider, and TitleCappedBox keeps Qt's own widening to it.
void fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    int width =
        QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle()) + QtUiServices::kTitleBarAllowance;
    if (const QScreen* screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() / 2);
    const QMargins margins = grid->contentsMargins();
    width -= margins.left() + margins.right();
    if (width > 0)
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// QMessageBox widens itself for its title too, each time it sizes itself
// (on show and on a layout request), up to nearly the whole screen. A box
// is kept to half the screen, or to what its text and buttons need when
// they need more.
class TitleCappedBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        capWidth();
    }
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            capWidth();
        return handled;
    }

private:
    void capWidth()
    {
        const QScreen* shownOn = screen();
        QLayout* grid = layout();
        if (!shownOn || !grid || !isVisible())
            return;
        grid->activate();
        const int most = std::max(shownOn->availableGeometry().width() / 2, grid->totalMinimumSize().width());
        if (width() <= most)
            return;
        const int height =
            grid->hasHeightForWidth() ? grid->totalHeightForWidth(most) : grid->totalMinimumSize().height();
        setFixedSize(most, height);
        // The new size asks for a layout again, which would widen the box anew.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};
} // namespace

namespace {
// Qt's own dialogs put up boxes of their own (a file not found, a file that
// is there already, a folder to delete), with a file's name in the text,
// which Qt would read as markup where it looks like some. While one of the
// program's dialogs runs, every box shows its text as written, as the
// program's own do.
class PlainTextBoxes : public QObject {
public:
    PlainTextBoxes() { qApp->installEventFilter(this); }
    ~PlainTextBoxes() override { qApp->removeEventFilter(this); }
    PlainTextBoxes(const PlainTextBoxes&) = delete;
    PlainTextBoxes& operator=(const PlainTextBoxes&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before the box is laid out for its text, and again as it shows.
        if (event->type() == QEvent::Polish || event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                box->setTextFormat(Qt::PlainText);
        return false;
    }
};
} // namespace

QtUiServices::QtUiServices() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

MsgResult QtUiServices::messageBox(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon)
{
    const ArrowWhileOpen arrow(m_hourglass);
    // Built by hand rather than with the static helpers, which add an icon of
    // their own: a box shows an icon only where the program asks for one.
    TitleCappedBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    // Every message is plain text: one that holds a file's name or a print
    // server's reason shows it as written, a tag in it never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    fitTitle(box);
    const int r = box.exec();
    switch (r) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: break;
    }
    // The close box of a question counts as its Cancel (or No when there is none).
    if (buttons == MsgButtons::YesNo && r != QMessageBox::Yes)
        return MsgResult::No;
    if (buttons == MsgButtons::OKCancel && r != QMessageBox::Ok)
        return MsgResult::Cancel;
    return MsgResult::OK;
}

namespace {
// Qt builds a file dialog's list as the dialog is made: first its file
// system model, then its widgets, and then it goes to the folder a file
// dialog last showed (in this program, or as Qt's saved state has it from
// any program) and only then to the folder it is made for. Each folder it
// goes to is listed, every entry looked at, with Qt's own icons until the
// program's are given, and becomes a step of Back. While a dialog is made,
// this notes its own folder as the one last shown, before it has a list, and
// gives its model the program's icons the moment the model is whole, before
// the widgets that ask for any: the only folder listed is then its own, with
// the program's icons, and Back starts with nowhere to go.
class MadeInItsFolder : public QObject {
public:
    explicit MadeInItsFolder(QString folder) : m_folder(std::move(folder)) { qApp->installEventFilter(this); }
    ~MadeInItsFolder() override { stop(); }
    MadeInItsFolder(const MadeInItsFolder&) = delete;
    MadeInItsFolder& operator=(const MadeInItsFolder&) = delete;
    // The dialog is made: later dialogs are left alone.
    void stop() { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ChildAdded)
            return false;
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (!dialog)
            return false;
        // A model being made is not yet one: it is found once it is whole.
        if (auto* files = dialog->findChild<QFileSystemModel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (files->iconProvider() != &fileKindIcons())
                files->setIconProvider(&fileKindIcons());
        } else if (!m_noted && !dialog->findChild<QWidget*>()) {
            // Without its widgets the dialog only notes the folder.
            m_noted = true;
            dialog->setDirectory(m_folder);
        }
        return false;
    }

private:
    QString m_folder;
    bool m_noted = false;
};

// Whether a file dialog lists the files and folders whose name begins with
// a dot.
enum class DotFiles { Listed, Left };

// A file dialog lists every file its filter takes, those whose name begins
// with a dot included (a site file saved as ".txt" is one of them), unless
// `dotFiles` leaves them out. It is the program's own on every desktop,
// never the desktop's: the desktop's chooser would look into the files
// itself, where the program's icons do not apply (these services keep Qt
// from making one at all: AA_DontUseNativeDialogs, set when they are made).
std::optional<QString> chooseFile(const FileDialogRequest& request, QFileDialog::AcceptMode accept,
                                  QFileDialog::FileMode mode, QFileDialog::Options options = {},
                                  DotFiles dotFiles = DotFiles::Listed, QWidget* parent = QApplication::activeWindow())
{
    // It opens in its folder, with the name it proposes once its icons are
    // the program's (Qt's own open a file to find its type: a FIFO put there
    // would hold the window for good). A folder that is not there opens the
    // nearest one above it that is (nearestFolder), with the name proposed.
    const QFileInfo start(startPath(request));
    const bool names = !request.fileName.isEmpty() && !start.isDir();
    const QString shown = nearestFolder(names ? start.absolutePath() : start.filePath());
    const PlainTextBoxes plainBoxes;
    MadeInItsFolder inItsFolder(shown);
    QFileDialog dialog(parent, request.title, shown, request.filter);
    inItsFolder.stop();
    // Before anything else is set, as Qt asks of this option.
    dialog.setOptions(options | QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&fileKindIcons());
    if (names)
        dialog.selectFile(start.fileName());
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    if (dotFiles == DotFiles::Listed)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()
        || dialog.selectedFiles().constFirst().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> QtUiServices::openFileName(const FileDialogRequest& request)
{
    return chooseFile(request, QFileDialog::AcceptOpen,
                      request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
}

std::optional<QString> QtUiServices::saveFileName(const FileDialogRequest& request)
{
    // The program asks its own question about a file that exists.
    return chooseFile(request, QFileDialog::AcceptSave, QFileDialog::AnyFile, QFileDialog::DontConfirmOverwrite);
}

namespace {
// Qt's own dialog (6.4, built with CUPS) shows its print range group as it
// opens even without the page range: a "Pages from ... to" range and an odd
// or even page set, which it does not give to the program but leaves on the
// printer as the print server's options, and which a print to a PDF file
// drops (Qt's PDF engine keeps no such options). The group is hidden once
// the dialog shows, so neither can be chosen.
class NoPrintRange : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* range = watched->findChild<QWidget*>(QStringLiteral("gbPrintRange")))
                range->hide();
        return false;
    }
};

// Qt's print dialog browses for its Print to File name with a file dialog
// of its own, made with Qt's own icons, which open a file to find its type:
// it is the program's only once Qt shows it, and whether Qt looks the
// proposed name up before then is Qt's to decide (a FIFO put at the name
// would hold the window for good). Its browse button runs the program's own
// save dialog instead, which proposes the name only once its icons are the
// program's. As Qt's browser did, it leaves out the names that begin with a
// dot (a hidden file left in the folder, a user's own settings), which no PDF
// is meant to overwrite. As with Qt's browser, a name chosen becomes the dialog's file
// name and selects printing to that file: the printers' last entry, Print to
// File, there whenever the browser is. A cancel leaves both as they were.
void browseWithOwnDialog(QPrintDialog& dialog)
{
    auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    if (!browse || !name || !printers)
        return;
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &dialog, [&dialog, name, printers] {
        FileDialogRequest request;
        request.title = QPrintDialog::tr("Print To File ...");
        // A name without its folder is in the working folder, as Qt takes it.
        const QString proposed = name->text();
        request.initDir = QDir::currentPath();
        if (!proposed.isEmpty())
            request.fileName = QFileInfo(proposed).absoluteFilePath();
        if (const std::optional<QString> chosen =
                chooseFile(request, QFileDialog::AcceptSave, QFileDialog::AnyFile, QFileDialog::DontConfirmOverwrite,
                           DotFiles::Left, &dialog)) {
            name->setText(*chosen);
            printers->setCurrentIndex(printers->count() - 1);
        }
    });
}
} // namespace

bool QtUiServices::printerDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // The print commands print their whole document: no page range,
    // selection or current page is offered. Copies, collation and reverse
    // order stay: the commands honour them on every printer and in a print
    // to a file, the copies made by a printer that makes them and drawn by
    // the program where it makes none. A page range or set that reached a
    // printer all the same would be applied by the commands, by the pages'
    // numbers, and taken from the print server's options.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const PlainTextBoxes plainBoxes;
    NoPrintRange noRange;
    dialog.installEventFilter(&noRange);
    browseWithOwnDialog(dialog);
    const FileKindIconsInside icons(dialog);
    // The print commands show the hourglass before they ask for the printer.
    const ArrowWhileOpen arrow(m_hourglass);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<PrintRefusal> QtUiServices::printQueueRefusal(const QString& queue)
{
    return m_printServer.queueRefusal(queue);
}

std::optional<PrintRefusal> QtUiServices::printJobRefusal(const QString& queue)
{
    return m_printServer.jobRefusal(queue);
}

int QtUiServices::showModal(QDialog& dialog)
{
    dialog.setModal(true);
    return dialog.exec();
}

void QtUiServices::setPointer(Pointer pointer)
{
    // Kept at depth one: the program sets the hourglass and the default, it
    // never nests them.
    const bool want = pointer == Pointer::Hourglass;
    if (want == m_hourglass)
        return;
    m_hourglass = want;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (want)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void QtUiServices::showHelp(const QString& helpFile, const QString& topic)
{
    // A compiled-help viewer, where one is installed; the caller goes on at once.
    const QString viewer = QStandardPaths::findExecutable("xchm");
    if (!viewer.isEmpty())
        QProcess::startDetached(viewer, {helpFile + "::/" + QString(topic).replace('\\', '/')});
}

void QtUiServices::beep() { QApplication::beep(); }

void QtUiServices::endApplication(int exitCode)
{
    // No closing handler may run: leave at once.
    std::exit(exitCode);
}

} // namespace platform
