// The whole program driven headless through its windows, for comparing one
// build with another: nine sites worked through the real menus, buttons,
// dialogs and typing, each in a fresh program folder with the shipped data.
// After every step it writes what the user could see or keep: every cell and
// colour of the grids, the charts' data, titles, axes and series, each input
// control, every result of the store as a hex float, the messages and dialogs
// shown, the files the program folder holds, pictures of the charts and grids,
// and the prints (PDF). Two builds' output folders compare with diff -r; only
// the PDFs carry a date.
//
// Usage: sitedriver OUTDIR (a folder that is missing or empty)

#include "ClearedEnvironment.h"
#include "FakeUiServices.h"
#include "TestFolder.h"
#include "WidgetInput.h"

#include "catalogue/Module1.h"
#include "mainwindow/frmMain.h"
#include "platform/ui/Chart.h"
#include "platform/ui/FlexGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using widgetinput::click;
using widgetinput::pressKey;

// The offscreen screens the widget tests lay the window out on: the smallest
// the main window is made for, then a larger one beside it.
bool offerScreens()
{
    // The two screens sit side by side: the second starts at x 1366, the first one's width, so
    // they touch without overlapping. The raw string's sizeof counts its closing NUL, which is why
    // the write below uses sizeof minus 1.
    static constexpr char kScreens[] = R"({"screens": [
        {"name": "1 smallest", "x": 0, "y": 0, "width": 1366, "height": 768},
        {"name": "2 larger", "x": 1366, "y": 0, "width": 1920, "height": 1200}]})";
    // memfd_create gives an in-memory file with no name on disk, which is reachable as
    // /proc/self/fd/N. The descriptor is left open here, so that path can still be read when
    // QApplication is created later in main.
    const int fd = ::memfd_create("screens", 0);
    // A missing descriptor and a short write both count as failure, and main then exits with 1.
    // Only the JSON text is written, without the trailing NUL.
    if (fd < 0 || ::write(fd, kScreens, sizeof kScreens - 1) != ssize_t(sizeof kScreens - 1))
        return false;
    // This has to be set before any QApplication exists, because the platform plugin and its
    // config file are read when the application is built. main calls this first for that reason.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=/proc/self/fd/" + QByteArray::number(fd));
    return true;
}

// "%a" prints the exact binary value of a double, for example 1.5 as 0x1.8p+0. Two builds' dumps
// therefore match only when their results are bit for bit equal, and no decimal rounding can hide
// a difference. 64 characters is far more than a double needs in this form.
QString hex(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", v);
    return QString::fromLatin1(text);
}

// Each element is widened to double before it is printed. For floats, ints and bools this widening
// is exact, so every list prints its precise values. An empty vector gives an empty string.
template <class T>
QString hexList(const std::vector<T>& values)
{
    QStringList out;
    for (const T& v : values)
        out << hex(double(v));
    return out.join(' ');
}

// Backslashes are escaped first. If this came later, the backslashes added for newlines, carriage
// returns and quotes would be doubled again. For example, a"b becomes "a\"b". Each value stays on
// one line of the dump.
QString quoted(const QString& s)
{
    QString t = s;
    t.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('"', "\\\"");
    return '"' + t + '"';
}

// Searches all descendants, not only direct children. Unnamed objects are dropped because nothing
// identifies them from one build to the next. The rest are sorted by name so the dump order does
// not depend on creation order, and stable_sort keeps widgets that share a name in findChildren
// order.
template <class T>
QList<T*> byName(const QObject& root)
{
    QList<T*> all = root.findChildren<T*>();
    all.erase(std::remove_if(all.begin(), all.end(), [](T* o) { return o->objectName().isEmpty(); }), all.end());
    std::stable_sort(all.begin(), all.end(), [](T* a, T* b) { return a->objectName() < b->objectName(); });
    return all;
}

// Holds one site at a time: its program folder, the Module1 store and the main window. It counts
// sites and steps to name the output folders, keeps a queue of answers for modal dialogs, and
// keeps the file contents seen at the last step. FakeUiServices is the channel for every modal
// dialog, message, file answer and printer answer.
class Driver {
public:
    // Every modal dialog the program shows is sent to answerModal, and every message box is
    // written into the current step's log. The shared sites folder is made up front, so file
    // answers can point into it and dumpFiles can always walk it.
    Driver(FakeUiServices& ui, const QString& outDir, const QString& root) : ui(ui), m_out(outDir), m_root(root)
    {
        QDir().mkpath(sites());
        ui.onModal = [this](QDialog& d) { return answerModal(d); };
        ui.onMessage = [this](const FakeUiServices::Message& msg) {
            log(QStringLiteral("message %1 caption=%2 buttons=%3 icon=%4")
                    .arg(quoted(msg.text), quoted(msg.caption))
                    .arg(int(msg.buttons))
                    .arg(int(msg.icon)));
        };
    }

    // --- a site from start to Exit ---

    void startSite(const QString& name)
    {
        // The site number is zero-padded to two digits, so site 3 named "x" becomes "03-x" and the
        // folders sort in run order. The step count restarts here. The seen-file map is cleared,
        // so each file of the new folder is copied at its first step. The ended flag is cleared,
        // so this site's Exit gets logged.
        ++m_site;
        m_step = 0;
        m_siteName = QStringLiteral("%1-%2").arg(m_site, 2, 10, QChar('0')).arg(name);
        m_seenFiles.clear();
        ui.ended = false;
        // Each site gets a fresh folder with its own copy of the shipped data. The previous site's
        // folder was released in endSite.
        m_folder = std::make_unique<TestFolder>();
        m_folder->copyShippedData();
        // The site-layout pictures the build drew beside the program.
        QDirIterator it(QStringLiteral(TDR_APP_IMAGES), QDir::Files);
        QDir().mkpath(m_folder->file(QStringLiteral("Image")));
        while (it.hasNext()) {
            const QString f = it.next();
            QFile::copy(f, m_folder->file(QStringLiteral("Image/") + QFileInfo(f).fileName()));
        }
        // The store and window are built inside a step, so the starting state, and any messages or
        // dialogs Form_Load raises, are dumped like any other step. Module1 comes first because
        // frmMain is given a reference to it.
        step("start", [&] {
            m = std::make_unique<Module1>(m_folder->path());
            w = std::make_unique<frmMain>(*m);
            w->Form_Load();
            widgetinput::showActive(*w);
        });
    }

    // The window is destroyed before the store it refers to, and the folder goes last because both
    // were built on its path.
    void endSite()
    {
        w.reset();
        m.reset();
        m_folder.reset();
    }

    // One step: runs the action, then dumps everything into its folder.
    void step(const QString& name, const std::function<void()>& action)
    {
        // A step's folder is OUT/site/NN-name, for example
        // <OUT>/01-american-gas-us-advance-60hz/03-pump. The log and the dialog counter restart
        // here, so dialog numbering begins again at 1 in each step. The print file is set before
        // the action, so any print in this step lands in this step's PDF.
        ++m_step;
        m_stepDir = QStringLiteral("%1/%2/%3-%4").arg(m_out, m_siteName).arg(m_step, 2, 10, QChar('0')).arg(name);
        QDir().mkpath(m_stepDir);
        m_log.clear();
        m_dialogs = 0;
        ui.printFile = m_stepDir + QStringLiteral("/print.pdf");
        // The flag is recorded before the action, so "program ended" is logged only in the step
        // where ending happens, not in every later step of the site.
        const bool endedBefore = ui.ended;
        action();
        // Flushes queued events, such as deferred signals and repaints, so the dump shows the
        // state after everything the action set off.
        QApplication::processEvents();
        if (ui.ended && !endedBefore)
            log(QStringLiteral("program ended, code %1").arg(ui.exitCode));
        // Answers queued for dialogs that never appeared are logged and then dropped. Without this
        // they would answer some unrelated dialog in a later step.
        if (!m_pendingModal.empty()) {
            log(QStringLiteral("%1 dialog answer(s) left unused").arg(m_pendingModal.size()));
            m_pendingModal.clear();
        }
        // The log is written first, then the window and the files. Each step folder ends up with
        // log.txt, window.txt, results.txt, files.txt and pictures.
        write(QStringLiteral("log.txt"), m_log.join('\n') + '\n');
        dumpWindow();
        dumpFiles();
    }

    // --- the user's actions ---

    // An area button, which shows its page.
    void area(const char* button) { clickNamed(button); }

    // Types over a field's text and leaves it with Tab.
    void type(const char* field, const QString& text)
    {
        // Looks the field up by name anywhere under the main window. A missing control is logged
        // instead of stopping the run, so one build's difference shows in the log and the
        // remaining steps still run.
        auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(field));
        if (!box)
            return missing(field);
        widgetinput::typeOver(box, text);
        // Tab goes to whichever widget holds focus after the typing, falling back to the box
        // itself. This lets any handling tied to leaving the field run just as it would for a
        // user.
        pressKey(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Tab, Qt::NoModifier,
                 QStringLiteral("\t"));
        QApplication::processEvents();
    }

    // Picks a list's entry with the keyboard: Home, then Down to it.
    void choose(const char* list, int index)
    {
        // With duplicate names, findChild returns the first match. The same holds for the other
        // name lookups.
        auto* box = w->findChild<QComboBox*>(QString::fromLatin1(list));
        if (!box)
            return missing(list);
        // An index past the end is logged with 1-based counts and then clamped to the last entry.
        // For example, with 3 entries and index 5 it logs "has 3 entries, not 6" and picks entry
        // 2. With 0 entries the index becomes -1, so only Home is pressed.
        if (index >= box->count()) {
            log(QStringLiteral("%1 has %2 entries, not %3").arg(QLatin1String(list)).arg(box->count()).arg(index + 1));
            index = box->count() - 1;
        }
        // Focus comes first so the keys reach the box as they would from a user. Home, then Down
        // index times, walks the selection one entry at a time, so the program sees each change as
        // keyboard use would produce it. For example, index 2 is Home, Down, Down.
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        pressKey(box, Qt::Key_Home);
        for (int k = 0; k < index; ++k)
            pressKey(box, Qt::Key_Down);
        QApplication::processEvents();
    }

    // Any widget type can be clicked here: area buttons, option buttons and command buttons alike.
    void clickNamed(const char* name)
    {
        auto* widget = w->findChild<QWidget*>(QString::fromLatin1(name));
        if (!widget)
            return missing(name);
        click(widget);
    }

    // A check box set as given, by a click when it is not.
    void check(const char* name, bool on)
    {
        // A click happens only when the state differs. So asking for the state the box already has
        // fires none of its handlers.
        auto* box = w->findChild<QCheckBox*>(QString::fromLatin1(name));
        if (!box)
            return missing(name);
        if (box->isChecked() != on)
            click(box);
    }

    // A menu's command: the menu opened from the menu bar, the command
    // clicked in it.
    void menu(const char* menuName, const char* actionName)
    {
        // Both the menu and the command are looked up by name under the window. When both are
        // missing, the menu's name is the one logged.
        auto* menu = w->findChild<QMenu*>(QString::fromLatin1(menuName));
        auto* action = w->findChild<QAction*>(QString::fromLatin1(actionName));
        if (!menu || !action)
            return missing(menu ? actionName : menuName);
        QMenuBar* bar = w->menuBar();
        bool triggered = false;
        // A temporary connection records whether the clicks really triggered the command. It is
        // removed right after, so later triggers never write to this function's local variable.
        const QMetaObject::Connection c = QObject::connect(action, &QAction::triggered, [&] { triggered = true; });
        // Clicks the centre of the menu's title in the bar. The command is clicked only if a
        // pop-up actually opened.
        click(bar, bar->actionGeometry(menu->menuAction()).center());
        if (menu->isVisible())
            click(menu, menu->actionGeometry(action).center());
        QObject::disconnect(c);
        if (!triggered) {
            // Where the platform shows no pop-up, the same two events by hand.
            log(QStringLiteral("menu %1 not clicked: opened and triggered directly").arg(QLatin1String(actionName)));
            // aboutToShow is emitted before trigger, so any handler that prepares the menu when it
            // opens runs before the command, in the same order as a real opening.
            menu->hide();
            emit menu->aboutToShow();
            action->trigger();
        }
        QApplication::processEvents();
    }

    // The next modal dialogs' answers, in order; a dialog with none is
    // rejected.
    void onDialog(std::function<void(QDialog&)> answer) { m_pendingModal.push_back(std::move(answer)); }

    // System Settings: the component list (0 American, 1 International, 2
    // Commercial), the fuel and the units, then OK.
    void settings(int list, bool gas, bool us)
    {
        // The answer is queued before the menu opens the dialog, and answerModal takes it when the
        // dialog appears. Missing buttons are skipped without a log. For example, settings(1,
        // false, false) clicks optInternational, optDiesel and optMetric, then cmdOk.
        onDialog([=](QDialog& d) {
            const char* lists[] = {"optAmerican", "optInternational", "optCommercial"};
            for (const char* name : {lists[list], gas ? "optGas" : "optDiesel", us ? "optUS" : "optMetric"})
                if (auto* b = d.findChild<QAbstractButton*>(QString::fromLatin1(name)))
                    b->click();
            if (auto* ok = d.findChild<QAbstractButton*>(QStringLiteral("cmdOk")))
                ok->click();
        });
        menu("mnuOptions", "mnuData");
    }

    void siteProperties(const QStringList& site, const QStringList& report, bool print)
    {
        // Entry k goes to txtSiteInfo_k or txtReport_k, counted from 0. Fields past the given
        // entries keep their text; site 8 passes one entry each. selectAll before typing makes the
        // keys replace the old text instead of adding to it. The print box is clicked only when it
        // differs.
        onDialog([=](QDialog& d) {
            for (int k = 0; k < site.size(); ++k)
                if (auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtSiteInfo_%1").arg(k))) {
                    box->selectAll();
                    widgetinput::typeKeys(box, site[k]);
                }
            for (int k = 0; k < report.size(); ++k)
                if (auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtReport_%1").arg(k))) {
                    box->selectAll();
                    widgetinput::typeKeys(box, report[k]);
                }
            if (auto* box = d.findChild<QCheckBox*>(QStringLiteral("chkPrint")); box && box->isChecked() != print)
                box->click();
            if (auto* ok = d.findChild<QAbstractButton*>(QStringLiteral("cmdOk")))
                ok->click();
        });
        menu("mnuOptions", "mnuSite");
    }

    // A site file's answer to the next file dialog, in the shared folder of
    // site files.
    void fileAnswer(const QString& name) { ui.fileAnswers.push_back(sites() + '/' + name); }
    // The answers to the next questions.
    void answer(platform::MsgResult r) { ui.answers.push_back(r); }
    // Queues one yes for the next printer question. Each print step queues one before its command.
    void printerYes() { ui.printerAnswers.push_back(true); }

    // Print Preview, each page answered by a click on the label button named.
    void preview(const std::vector<const char*>& buttons)
    {
        // Each name answers one showing of a modal dialog, in order. So the list's length has to
        // match how many times the preview is shown: extra names are logged as unused at the
        // step's end, and a showing with none left is rejected.
        for (const char* name : buttons)
            onDialog([name](QDialog& d) {
                if (auto* b = d.findChild<QWidget*>(QString::fromLatin1(name)))
                    click(b);
            });
        menu("mnuFile", "mnuPreview");
    }

    // A catalogue editor opened from its Options entry: Add, the name and
    // the curve's points typed (flow, then head, a row each), the window as
    // it then shows dumped, and OK, which rewrites the catalogue file.
    void editorOk(const char* action, const QString& name, const std::vector<std::pair<QString, QString>>& points)
    {
        // The dialog is shown and made active before anything is typed, because clicks and keys
        // are sent as real input and need a visible, active window. Add and Ok are found by their
        // captions. The name box is the last line edit whose name ends in "Name".
        onDialog([=, this](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            auto* add = buttonTitled(d, QStringLiteral("Add"));
            auto* ok = buttonTitled(d, QStringLiteral("Ok"));
            auto* grid = d.findChild<QTableWidget*>();
            QLineEdit* box = nullptr;
            for (QLineEdit* f : d.findChildren<QLineEdit*>())
                if (f->objectName().endsWith(QStringLiteral("Name")))
                    box = f;
            // Without any one of the four controls, the editor is logged, hidden and rejected, so
            // the run goes on.
            if (!add || !ok || !grid || !box) {
                log(QStringLiteral("the editor %1 lacks Add, Ok, its grid or its name box").arg(d.objectName()));
                d.hide();
                d.reject();
                return;
            }
            click(add);
            QApplication::processEvents();
            click(box);
            widgetinput::typeKeys(box, name);
            // Each cell holds "0" until typed over; Enter adds a row.
            widgetinput::clickCell(grid, 0, 0);
            for (size_t row = 0; row < points.size(); ++row) {
                if (row > 0) {
                    pressKey(grid, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                    pressKey(grid, Qt::Key_Down);
                    pressKey(grid, Qt::Key_Left);
                }
                widgetinput::typeKeys(grid, QStringLiteral("\b") + points[row].first);
                pressKey(grid, Qt::Key_Right);
                widgetinput::typeKeys(grid, QStringLiteral("\b") + points[row].second);
                QApplication::processEvents();
            }
            // The editor's controls are written before Ok, which may close or change the dialog.
            write(QStringLiteral("editor-before-ok.txt"), controlsText(d));
            click(ok);
            QApplication::processEvents();
            // An editor still shown after Ok is logged and hidden, so it does not stay on screen
            // over later steps.
            if (d.isVisible()) {
                log(QStringLiteral("the editor stayed open after Ok"));
                d.hide();
            }
        });
        menu("mnuOptions", action);
    }

    // Options, Update: Browse answered with the update file named, then
    // Update.
    void update(const QString& file)
    {
        // The file answer is queued before the dialog opens, so the file dialog that Browse asks
        // for receives this path.
        ui.fileAnswers.push_back(file);
        onDialog([this](QDialog& d) {
            auto* browse = d.findChild<QAbstractButton*>(QStringLiteral("cmdBrowse"));
            auto* update = d.findChild<QAbstractButton*>(QStringLiteral("cmdUpdate"));
            if (!browse || !update) {
                log(QStringLiteral("the Update dialog lacks Browse or Update"));
                d.reject();
                return;
            }
            browse->click();
            // Dumped between Browse and Update, so it shows the path Browse put in the dialog,
            // with the temporary root written as <ROOT>.
            write(QStringLiteral("update-before-update.txt"), controlsText(d));
            update->click();
        });
        menu("mnuOptions", "mnuUpdate");
    }

    // A maker's catalogue file for Update, in the driver's own folder.
    QString updateFile(const QString& name, const QStringList& lines) const
    {
        // Written under the root's updates folder, outside both the program folder and the sites
        // folder, so it never shows in files.txt. Lines are Latin-1 with CRLF endings. The path is
        // returned even if the file could not be opened.
        const QString path = m_root + QStringLiteral("/updates/") + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            for (const QString& line : lines)
                f.write(line.toLatin1() + "\r\n");
        return path;
    }

    // Queues a click on Close for the next modal dialog. The sites queue it just before clicking
    // Details, so the details dialog is closed by its own button instead of being rejected.
    void closeDialog()
    {
        onDialog([](QDialog& d) {
            if (auto* b = d.findChild<QAbstractButton*>(QStringLiteral("cmdClose")))
                b->click();
        });
    }

private:
    // Shared with main and the program's UI calls. It lives in main's scope, beyond this object's
    // lifetime.
    FakeUiServices& ui;
    QString m_out;
    // The run's temporary folder. It holds the shared sites folder and the update files, and is
    // removed when main returns.
    QString m_root;
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Module1> m;
    // Declared after m and the folder, so on destruction the window goes first, then the store,
    // then the folder, in the same order endSite keeps.
    std::unique_ptr<frmMain> w;
    int m_site = 0;
    int m_step = 0;
    QString m_siteName;
    QString m_stepDir;
    QStringList m_log;
    // Counts modal dialogs within one step, naming their dumps dialog1-..., dialog2-....
    int m_dialogs = 0;
    // Answers are taken first in, first out: one per modal dialog, in the order the dialogs
    // appear.
    std::deque<std::function<void(QDialog&)>> m_pendingModal;
    // Maps a file's relative path to its bytes at the last dump of this site, so that only new or
    // changed files are copied.
    std::map<QString, QByteArray> m_seenFiles;

    // Shared by every site of the run and kept outside any one site's folder. That is what lets
    // site 5 open the site1.txt saved by site 1.
    QString sites() const { return m_root + QStringLiteral("/sites"); }

    // Paths that differ from run to run, written as names.
    QString plain(QString s) const
    {
        // Each run gets new temporary paths, so they are written as fixed names to keep two runs'
        // dumps equal. The program folder is replaced only while a site exists.
        if (m_folder)
            s.replace(m_folder->path(), QStringLiteral("<PROGRAM>"));
        s.replace(m_root, QStringLiteral("<ROOT>"));
        s.replace(m_out, QStringLiteral("<OUT>"));
        return s;
    }
    // The same replacement for file copies, on raw bytes in the local 8-bit encoding. Only the
    // program folder and the root are replaced here.
    QByteArray plainBytes(QByteArray b) const
    {
        if (m_folder)
            b.replace(m_folder->path().toLocal8Bit(), "<PROGRAM>");
        b.replace(m_root.toLocal8Bit(), "<ROOT>");
        return b;
    }

    void log(const QString& line) { m_log << plain(line); }

    // Matches the exact caption, so "Ok" does not match "OK". The first match in findChildren
    // order wins.
    static QAbstractButton* buttonTitled(const QWidget& window, const QString& text)
    {
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    void missing(const char* name) { log(QStringLiteral("no control named %1").arg(QLatin1String(name))); }

    void write(const QString& name, const QString& text)
    {
        QFile f(m_stepDir + '/' + name);
        if (f.open(QIODevice::WriteOnly))
            f.write(plain(text).toUtf8());
    }

    // Called for each modal dialog. It logs the dialog and dumps its controls and picture before
    // answering, so the dump shows the dialog as first shown. With no answer queued the dialog is
    // rejected. Either way, the dialog's result code is what the program receives.
    int answerModal(QDialog& d)
    {
        ++m_dialogs;
        const QString base = QStringLiteral("dialog%1-%2").arg(m_dialogs).arg(d.objectName());
        log(QStringLiteral("dialog %1 title=%2").arg(d.objectName(), quoted(d.windowTitle())));
        write(base + QStringLiteral(".txt"), controlsText(d));
        d.grab().save(m_stepDir + '/' + base + QStringLiteral(".png"));
        if (m_pendingModal.empty()) {
            d.reject();
            return d.result();
        }
        // The answer is removed from the queue before it runs. A dialog opened from inside the
        // answer therefore takes the next queued answer, not this one again.
        const auto next = std::move(m_pendingModal.front());
        m_pendingModal.pop_front();
        next(d);
        QApplication::processEvents();
        return d.result();
    }

    // Every named control of a window: lists, fields, buttons, labels, grids
    // and charts.
    static QString controlsText(const QWidget& root)
    {
        // Controls are written kind by kind, each kind in name order. Booleans print as 1 or 0.
        QString out;
        QTextStream s(&out);
        s << "window " << root.objectName() << " title=" << quoted(root.windowTitle()) << '\n';
        for (QComboBox* b : byName<QComboBox>(root)) {
            s << "list " << b->objectName() << " index=" << b->currentIndex() << " text=" << quoted(b->currentText())
              << " enabled=" << b->isEnabled() << " entries=";
            for (int i = 0; i < b->count(); ++i)
                s << (i ? "|" : "") << b->itemText(i);
            s << '\n';
        }
        for (QLineEdit* f : byName<QLineEdit>(root))
            s << "field " << f->objectName() << " text=" << quoted(f->text()) << " enabled=" << f->isEnabled()
              << " readOnly=" << f->isReadOnly() << " hidden=" << f->isHidden() << '\n';
        for (QAbstractButton* b : byName<QAbstractButton>(root))
            s << "button " << b->objectName() << " text=" << quoted(b->text()) << " checked=" << b->isChecked()
              << " enabled=" << b->isEnabled() << " hidden=" << b->isHidden() << '\n';
        for (QLabel* l : byName<QLabel>(root))
            s << "label " << l->objectName() << " text=" << quoted(l->text()) << " hidden=" << l->isHidden() << '\n';
        for (QTabWidget* t : byName<QTabWidget>(root))
            s << "tabs " << t->objectName() << " current=" << t->currentIndex() << '\n';
        // The grid's text rows count from 0, and text row r maps to table item row r - 1. Row 0
        // therefore has no item and prints "-" as its back colour, and the other rows show their
        // item's background.
        for (platform::FlexGrid* g : byName<platform::FlexGrid>(root)) {
            s << "grid " << g->objectName() << ' ' << g->Rows() << 'x' << g->Cols() << " current=" << g->Row() << ','
              << g->Col() << '\n';
            for (int r = 0; r < g->Rows(); ++r)
                for (int c = 0; c < g->Cols(); ++c) {
                    const QTableWidgetItem* item = r > 0 ? g->item(r - 1, c) : nullptr;
                    s << "  " << r << ',' << c << ' ' << quoted(g->TextMatrix(r, c))
                      << " fore=" << g->cellForeColor(r, c).name(QColor::HexArgb)
                      << " back=" << (item ? item->background().color().name(QColor::HexArgb) : QStringLiteral("-"))
                      << '\n';
                }
        }
        // The other tables (an editor's points): every cell's text.
        for (QTableWidget* t : byName<QTableWidget>(root)) {
            // FlexGrid is itself a QTableWidget, so grids already dumped above are skipped here.
            if (qobject_cast<platform::FlexGrid*>(t))
                continue;
            s << "table " << t->objectName() << ' ' << t->rowCount() << 'x' << t->columnCount()
              << " current=" << t->currentRow() << ',' << t->currentColumn() << '\n';
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c) {
                    const QTableWidgetItem* item = t->item(r, c);
                    s << "  " << r << ',' << c << ' ' << (item ? quoted(item->text()) : QStringLiteral("-")) << '\n';
                }
        }
        for (platform::Chart* c : byName<platform::Chart>(root)) {
            s << "chart " << c->objectName() << " title=" << quoted(c->title()) << " rows=" << c->rowCount()
              << " columns=" << c->columnCount() << '\n';
            // Both axes, 0 and 1, with exact limits. The chart's rows and columns count from 1,
            // and null cells print as null so they stay apart from zeros.
            for (int axis = 0; axis <= 1; ++axis)
                s << "  axis " << axis << " title=" << quoted(c->axisTitle(axis))
                  << " min=" << hex(c->valueMinimum(axis)) << " max=" << hex(c->valueMaximum(axis))
                  << " perLabel=" << c->divisionsPerLabel(axis) << " perTick=" << c->divisionsPerTick(axis)
                  << " auto=" << c->labelsAuto(axis) << '\n';
            for (int r = 1; r <= c->rowCount(); ++r) {
                s << "  row " << r << ' ' << quoted(c->rowLabel(r));
                for (int col = 1; col <= c->columnCount(); ++col)
                    s << ' ' << (c->isNull(r, col) ? QStringLiteral("null") : hex(c->data(r, col)));
                s << '\n';
            }
            for (int series = 1; series <= c->columnCount(); ++series) {
                s << "  series " << series << " colour=" << c->seriesColor(series).name(QColor::HexArgb)
                  << " marker=" << int(c->seriesMarkerStyle(series)) << ',' << c->seriesMarkerVisible(series) << ','
                  << c->seriesMarkerSize(series) << ',' << c->seriesMarkerFill(series).name(QColor::HexArgb)
                  << " segments=";
                // Each run of points is bracketed on its own, so a series drawn in two pieces
                // prints as two runs.
                for (const auto& run : c->segments(series)) {
                    s << '[';
                    for (const QPointF& p : run)
                        s << ' ' << hex(p.x()) << ',' << hex(p.y());
                    s << " ]";
                }
                s << '\n';
            }
        }
        return out;
    }

    // Every result the store keeps.
    QString resultsText() const
    {
        QString out;
        QTextStream s(&out);
// #name turns the member's name into text, so each line reads like "sngTDH 0x1.9p+4". Ints and
// bools pass through double too; true prints as 0x1p+0 and false as 0x0p+0.
#define TDR_VALUE(name) s << #name << ' ' << hex(double(m->name)) << '\n'
#define TDR_LIST(name) s << #name << ' ' << hexList(m->name) << '\n'
        TDR_VALUE(sngViscosity);
        TDR_VALUE(sngTrunkLoss);
        TDR_VALUE(sngBranchLoss);
        TDR_VALUE(sngTotalRise);
        TDR_VALUE(sngLeakDetectorLoss);
        TDR_VALUE(sngDispLoss);
        TDR_VALUE(sngDispOthersLoss);
        TDR_VALUE(sngBreakawayLoss);
        TDR_VALUE(sngNozzleLoss);
        TDR_VALUE(sngPumpOthersLoss);
        TDR_VALUE(sngHoseLoss);
        TDR_VALUE(sngTDH);
        TDR_VALUE(sngValveLength);
        TDR_VALUE(intPlotNozzles);
        TDR_VALUE(intNozzlesEntered);
        TDR_VALUE(sngNozzleFlow);
        TDR_LIST(sngCurrentGPM);
        TDR_LIST(sngBaselineGPM);
        TDR_LIST(sngCurrentLPM);
        TDR_LIST(sngBaselineLPM);
        TDR_LIST(sngCurrentX);
        TDR_LIST(sngBaselineX);
        TDR_LIST(sngCurrentGPMRounded);
        TDR_LIST(sngBaselineGPMRounded);
        TDR_LIST(sngCurrentLPMRounded);
        TDR_LIST(sngBaselineLPMRounded);
        TDR_LIST(sngNozzleCount);
        TDR_VALUE(sngCurrentMaxFlow);
        TDR_VALUE(sngBaselineMaxFlow);
        TDR_VALUE(dblFlowAxisMax);
        TDR_VALUE(blnAutoBaseline);
        TDR_VALUE(blnGraphEmpty);
        TDR_VALUE(blnSaved);
        TDR_VALUE(blnUSUnitsShown);
        TDR_VALUE(blnMetricUnitsShown);
#undef TDR_VALUE
#undef TDR_LIST
        // Each flow-graph row prints its three values and each pump-curve row its two, in
        // brackets, all on one line.
        s << "sngFlowGraphData";
        for (const auto& row : m->sngFlowGraphData)
            s << " [" << hex(row[0]) << ' ' << hex(row[1]) << ' ' << hex(row[2]) << ']';
        s << "\nsngPumpCurveData";
        for (const auto& row : m->sngPumpCurveData)
            s << " [" << hex(row[0]) << ' ' << hex(row[1]) << ']';
        s << "\nstrSiteFile " << quoted(m->strSiteFile) << '\n';
        return out;
    }

    // Does nothing when no window exists. Chart and grid pictures are named after their controls
    // and saved in each step.
    void dumpWindow()
    {
        if (!w)
            return;
        write(QStringLiteral("window.txt"), controlsText(*w));
        write(QStringLiteral("results.txt"), resultsText());
        for (platform::Chart* c : byName<platform::Chart>(*w))
            c->picture().save(m_stepDir + '/' + c->objectName() + QStringLiteral(".png"));
        for (platform::FlexGrid* g : byName<platform::FlexGrid>(*w))
            g->picture().save(m_stepDir + '/' + g->objectName() + QStringLiteral(".png"));
    }

    // The program folder's files (the shipped pictures aside) and the site
    // files: their list with a digest and the permission bits, and a copy of
    // each that changed.
    void dumpFiles()
    {
        // Each folder is walked recursively and its paths sorted, so the list order is the same in
        // every run. Paths are tagged "program" or "sites" so the two folders never collide.
        QString list;
        const auto walk = [&](const QString& dir, const QString& tag) {
            QStringList files;
            QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            files.sort();
            for (const QString& f : files) {
                const QString rel = tag + '/' + QDir(dir).relativeFilePath(f);
                // The shipped pictures copied in startSite are left out, as they never change and
                // would fill every listing.
                if (rel.startsWith(QStringLiteral("program/Image/")))
                    continue;
                QFile file(f);
                QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                // Permission bits print as four octal digits, for example 0644, or "?" when stat
                // fails. Each line reads: path, size, SHA-1, mode.
                struct stat st{};
                const QString mode = ::stat(QFile::encodeName(f).constData(), &st) == 0
                                         ? QStringLiteral("%1").arg(st.st_mode & 07777, 4, 8, QChar('0'))
                                         : QStringLiteral("?");
                list += rel + ' ' + QString::number(bytes.size()) + ' '
                        + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() + ' ' + mode + '\n';
                const auto seen = m_seenFiles.find(rel);
                // A copy is made only when the file is new in this site or its bytes changed since
                // the last step. A site file saved once is therefore copied in that step alone.
                if (seen == m_seenFiles.end() || seen->second != bytes) {
                    const QString copy = m_stepDir + QStringLiteral("/files/") + rel;
                    QDir().mkpath(QFileInfo(copy).path());
                    QFile out(copy);
                    if (out.open(QIODevice::WriteOnly))
                        out.write(plainBytes(bytes));
                }
                m_seenFiles[rel] = bytes;
            }
        };
        // The program folder is walked only while a site is open. The shared sites folder is
        // walked every time.
        if (m_folder)
            walk(m_folder->path(), QStringLiteral("program"));
        walk(sites(), QStringLiteral("sites"));
        write(QStringLiteral("files.txt"), list);
    }
};

// The nine sites.
void driveSites(Driver& d)
{
    using platform::MsgResult;

    // 1. American, gas, US units, Advance, 60 Hz, one pump; the hose length at
    // and over its limit; every command and every print.
    d.startSite(QStringLiteral("american-gas-us-advance-60hz"));
    // Each area button is clicked first, so its page is showing before its controls are used.
    d.step(QStringLiteral("dispensing"), [&] {
        d.area("cmdDispenser");
        d.choose("cmbDispenser", 1);
        d.choose("cmbBreakAway", 1);
        d.choose("cmbHoseSize", 2);
        d.type("txtHoseLen", QStringLiteral("12"));
        d.choose("cmbNozzle", 1);
        d.choose("cmbDispOthers", 1);
        d.type("txtNoOfNozzle", QStringLiteral("8"));
    });
    d.step(QStringLiteral("piping"), [&] {
        d.area("cmdPiping");
        d.clickNamed("optAdvance");
        d.choose("cmbPiping", 0);
        d.choose("cmbBranch", 2);
        d.type("txtBranchLength", QStringLiteral("150"));
        for (int k = 0; k < 4; ++k)
            d.type(QStringLiteral("txtBranchFitting_%1").arg(k).toLatin1().constData(), QString::number(k * 2 % 5));
        d.choose("cmbTrunk", 3);
        d.type("txtTrunkLength", QStringLiteral("300"));
        for (int k = 0; k < 4; ++k)
            d.type(QStringLiteral("txtTrunkFitting_%1").arg(k).toLatin1().constData(), QString::number(k + 1));
        d.check("chkBall", true);
    });
    d.step(QStringLiteral("pump"), [&] {
        d.area("cmdPump");
        d.clickNamed("opt60Hz");
        d.choose("cmbPumps", 1);
        d.choose("cmbQuantity", 0);
        d.choose("cmbLeak", 1);
        d.choose("cmbPumpOthers", 1);
    });
    d.step(QStringLiteral("site"), [&] {
        d.area("cmdSite");
        d.type("txtTankDiameter", QStringLiteral("96"));
        d.type("txtBuryDepth", QStringLiteral("3"));
        d.type("txtRise", QStringLiteral("2.5"));
        d.choose("cmbNoOfBranches", 1);
    });
    d.step(QStringLiteral("calculate"), [&] { d.clickNamed("cmdCalculate"); });
    d.step(QStringLiteral("make-baseline"), [&] { d.clickNamed("BaseLine"); });
    // The hose length at its limit, then over it in the next step.
    d.step(QStringLiteral("hose-at-limit"), [&] {
        d.area("cmdDispenser");
        d.type("txtHoseLen", QStringLiteral("999"));
        d.clickNamed("cmdCalculate");
    });
    // After the refused value, an ordinary length is typed and calculated, so the site goes on
    // from a valid state.
    d.step(QStringLiteral("hose-over-limit"), [&] {
        d.type("txtHoseLen", QStringLiteral("1000"));
        d.clickNamed("cmdCalculate");
        d.type("txtHoseLen", QStringLiteral("15"));
        d.clickNamed("cmdCalculate");
    });
    d.step(QStringLiteral("back-to-baseline"), [&] { d.clickNamed("cmdBackToBaseLine"); });
    d.step(QStringLiteral("update-graph"), [&] {
        d.area("cmdPump");
        d.clickNamed("cmdUpdate");
    });
    d.step(QStringLiteral("details"), [&] {
        d.closeDialog();
        d.clickNamed("cmdDetails");
    });
    // The site properties are filled, with printing turned on.
    d.step(QStringLiteral("site-properties"), [&] {
        d.siteProperties({"Harbour Fuels", "R. Lane", "Forecourt 2", "7 Quay Road", "Porthaven"},
                         {"Design Office", "2024-03-01", "Desk 4", "desk4@example.com", "555-0199"}, true);
    });
    // The file answer is queued before the menu, so the save dialog gets a path in the shared
    // sites folder.
    d.step(QStringLiteral("save-as"), [&] {
        d.fileAnswer(QStringLiteral("site1.txt"));
        d.menu("mnuFile", "mnuSaveas");
    });
    d.step(QStringLiteral("file-print"), [&] {
        d.printerYes();
        d.menu("mnuFile", "mnuPrint");
    });
    d.step(QStringLiteral("pump-print"), [&] {
        d.area("cmdPump");
        d.printerYes();
        d.clickNamed("cmdPrintPump");
    });
    // Three showings of the preview: Next twice, then Close.
    d.step(QStringLiteral("preview"), [&] { d.preview({"lblNExt", "lblNExt", "lblClose"}); });
    d.step(QStringLiteral("exit"), [&] { d.menu("mnuFile", "mnuExit"); });
    d.endSite();

    // 2. International, diesel, metric, Basic, 50 Hz, two pumps; the lengths
    // at their metric limits and one over; units switched both ways.
    d.startSite(QStringLiteral("international-diesel-metric-basic-50hz"));
    // International, diesel, metric.
    d.step(QStringLiteral("settings"), [&] { d.settings(1, false, false); });
    d.step(QStringLiteral("pump"), [&] {
        d.area("cmdPump");
        d.clickNamed("opt50Hz");
        d.choose("cmbPumps", 2);
        d.choose("cmbQuantity", 1);
        d.choose("cmbLeak", 2);
    });
    d.step(QStringLiteral("piping"), [&] {
        d.area("cmdPiping");
        d.clickNamed("optBasic");
        d.choose("cmbPiping", 1);
        d.choose("cmbPipeSize", 2);
        // The limit value, then 0.1 above it, then an ordinary length.
        d.type("txtPipeLen", QStringLiteral("3047.7"));
        d.type("txtPipeLen", QStringLiteral("3047.8"));
        d.type("txtPipeLen", QStringLiteral("120"));
    });
    d.step(QStringLiteral("dispensing"), [&] {
        d.area("cmdDispenser");
        d.choose("cmbHoseSize", 1);
        d.type("txtHoseLen", QStringLiteral("304.5"));
        d.type("txtNoOfNozzle", QStringLiteral("12"));
    });
    d.step(QStringLiteral("site"), [&] {
        d.area("cmdSite");
        d.type("txtTankDiameter", QStringLiteral("243.8"));
        d.type("txtBuryDepth", QStringLiteral("1"));
        d.type("txtRise", QStringLiteral("0.5"));
        d.choose("cmbNoOfBranches", 3);
    });
    d.step(QStringLiteral("calculate"), [&] { d.clickNamed("cmdCalculate"); });
    d.step(QStringLiteral("make-baseline"), [&] { d.clickNamed("BaseLine"); });
    // The units are switched to US and then back to metric while a baseline exists, with
    // calculations and a restore between the switches.
    d.step(QStringLiteral("to-us"), [&] { d.settings(1, false, true); });
    d.step(QStringLiteral("calculate-us"), [&] { d.clickNamed("cmdCalculate"); });
    d.step(QStringLiteral("back-to-baseline"), [&] { d.clickNamed("cmdBackToBaseLine"); });
    d.step(QStringLiteral("to-metric"), [&] { d.settings(1, false, false); });
    d.step(QStringLiteral("update-graph"), [&] {
        d.area("cmdPump");
        d.clickNamed("cmdUpdate");
    });
    d.step(QStringLiteral("save-as"), [&] {
        d.fileAnswer(QStringLiteral("site2.txt"));
        d.menu("mnuFile", "mnuSaveas");
    });
    d.step(QStringLiteral("preview-print"), [&] {
        d.printerYes();
        // The printer's yes is queued before the preview, whose Print button asks for it.
        d.preview({"lblPrint"});
    });
    d.step(QStringLiteral("exit"), [&] { d.menu("mnuFile", "mnuExit"); });
    d.endSite();

    // 3. Commercial, gas, US, three pumps, 40 nozzles (41 refused); fittings
    // and both valves; the trunk at its limit and the branch over it.
    d.startSite(QStringLiteral("commercial-gas-us-40-nozzles"));
    d.step(QStringLiteral("settings"), [&] { d.settings(2, true, true); });
    d.step(QStringLiteral("dispensing"), [&] {
        d.area("cmdDispenser");
        d.choose("cmbDispenser", 2);
        d.choose("cmbNozzle", 2);
        // 41 nozzles are refused, then 40 are accepted.
        d.type("txtNoOfNozzle", QStringLiteral("41"));
        d.type("txtNoOfNozzle", QStringLiteral("40"));
    });
    d.step(QStringLiteral("piping"), [&] {
        d.area("cmdPiping");
        d.clickNamed("optAdvance");
        d.choose("cmbTrunk", 4);
        // The trunk at its limit, the branch over it, then an ordinary branch length.
        d.type("txtTrunkLength", QStringLiteral("9999"));
        d.choose("cmbBranch", 3);
        d.type("txtBranchLength", QStringLiteral("10000"));
        d.type("txtBranchLength", QStringLiteral("500"));
        for (int k = 0; k < 4; ++k) {
            // The trunk fittings get 9, 8, 7 and 6; the branch fittings get 0, 1, 2 and 3.
            d.type(QStringLiteral("txtTrunkFitting_%1").arg(k).toLatin1().constData(), QString::number(9 - k));
            d.type(QStringLiteral("txtBranchFitting_%1").arg(k).toLatin1().constData(), QString::number(k));
        }
        d.check("chkBall", true);
        d.check("chkSwing", true);
    });
    d.step(QStringLiteral("pump"), [&] {
        d.area("cmdPump");
        d.choose("cmbPumps", 3);
        d.choose("cmbQuantity", 2);
    });
    d.step(QStringLiteral("calculate"), [&] { d.clickNamed("cmdCalculate"); });
    d.step(QStringLiteral("make-baseline"), [&] { d.clickNamed("BaseLine"); });
    d.step(QStringLiteral("details"), [&] {
        d.closeDialog();
        d.clickNamed("cmdDetails");
    });
    // A change and its restore in one step, so the dump shows the restored state.
    d.step(QStringLiteral("change-and-back"), [&] {
        d.area("cmdPiping");
        d.check("chkSwing", false);
        d.type("txtTrunkLength", QStringLiteral("20"));
        d.clickNamed("cmdCalculate");
        d.clickNamed("cmdBackToBaseLine");
    });
    d.step(QStringLiteral("save-as"), [&] {
        d.fileAnswer(QStringLiteral("site3.txt"));
        d.menu("mnuFile", "mnuSaveas");
    });
    d.step(QStringLiteral("change-and-save"), [&] {
        d.area("cmdDispenser");
        d.type("txtNoOfNozzle", QStringLiteral("30"));
        d.clickNamed("cmdCalculate");
        // No file answer is queued; the save relies on the file chosen by the Save As before.
        d.menu("mnuFile", "mnuSave");
    });
    d.step(QStringLiteral("change-exit-no"), [&] {
        d.type("txtNoOfNozzle", QStringLiteral("2"));
        d.clickNamed("cmdCalculate");
        // The No is queued before Exit, so the question Exit raises is answered with it.
        d.answer(MsgResult::No);
        d.menu("mnuFile", "mnuExit");
    });
    d.endSite();

    // 4. American, diesel, four pumps: units and frequency switched under a
    // baseline (the restore refuses), Exit that saves.
    d.startSite(QStringLiteral("american-diesel-4-pumps-switches"));
    d.step(QStringLiteral("settings"), [&] { d.settings(0, false, true); });
    d.step(QStringLiteral("inputs"), [&] {
        d.area("cmdPump");
        d.clickNamed("opt60Hz");
        d.choose("cmbPumps", 2);
        d.choose("cmbQuantity", 3);
        d.area("cmdDispenser");
        d.type("txtNoOfNozzle", QStringLiteral("16"));
        d.type("txtHoseLen", QStringLiteral("10"));
    });
    d.step(QStringLiteral("calculate"), [&] { d.clickNamed("cmdCalculate"); });
    d.step(QStringLiteral("to-metric"), [&] { d.settings(0, false, false); });
    d.step(QStringLiteral("calculate-metric"), [&] { d.clickNamed("cmdCalculate"); });
    d.step(QStringLiteral("to-50hz"), [&] {
        d.area("cmdPump");
        d.clickNamed("opt50Hz");
        d.clickNamed("cmdCalculate");
    });
    // The first restore is refused; the second press shows whether repeating it changes anything.
    d.step(QStringLiteral("back-refused"), [&] { d.clickNamed("cmdBackToBaseLine"); });
    d.step(QStringLiteral("back-again"), [&] { d.clickNamed("cmdBackToBaseLine"); });
    d.step(QStringLiteral("to-us"), [&] { d.settings(0, false, true); });
    d.step(QStringLiteral("update-graph"), [&] { d.clickNamed("cmdUpdate"); });
    d.step(QStringLiteral("file-print"), [&] {
        d.printerYes();
        d.menu("mnuFile", "mnuPrint");
    });
    d.step(QStringLiteral("new"), [&] {
        d.fileAnswer(QStringLiteral("site4.txt"));
        d.menu("mnuFile", "mnuNew");
    });
    d.step(QStringLiteral("calculate-new"), [&] {
        d.area("cmdDispenser");
        d.type("txtNoOfNozzle", QStringLiteral("6"));
        d.clickNamed("cmdCalculate");
    });
    d.step(QStringLiteral("exit-yes"), [&] {
        // Yes is queued for Exit's question; this is the exit that saves.
        d.answer(MsgResult::Yes);
        d.menu("mnuFile", "mnuExit");
    });
    d.endSite();

    // 5. The first site opened again; its baseline restored; previewed back
    // and forth.
    d.startSite(QStringLiteral("open-site1"));
    // This opens the file that site 1 saved in the shared sites folder.
    d.step(QStringLiteral("open"), [&] {
        d.fileAnswer(QStringLiteral("site1.txt"));
        d.menu("mnuFile", "mnuOpen");
    });
    d.step(QStringLiteral("calculate"), [&] { d.clickNamed("cmdCalculate"); });
    d.step(QStringLiteral("back-to-baseline"), [&] { d.clickNamed("cmdBackToBaseLine"); });
    d.step(QStringLiteral("one-nozzle"), [&] {
        d.area("cmdDispenser");
        d.type("txtNoOfNozzle", QStringLiteral("1"));
        d.clickNamed("cmdCalculate");
    });
    d.step(QStringLiteral("details"), [&] {
        d.closeDialog();
        d.clickNamed("cmdDetails");
    });
    d.step(QStringLiteral("save-as"), [&] {
        d.fileAnswer(QStringLiteral("site5.txt"));
        d.menu("mnuFile", "mnuSaveas");
    });
    // Five showings: Next, Previous, Next, Next and Close.
    d.step(QStringLiteral("preview"), [&] { d.preview({"lblNExt", "lblPrev", "lblNExt", "lblNExt", "lblClose"}); });
    d.step(QStringLiteral("exit"), [&] { d.menu("mnuFile", "mnuExit"); });
    d.endSite();

    // 6. The metric Basic site opened; switched to Advance and back by the
    // baseline; saved over its file.
    d.startSite(QStringLiteral("open-site2-metric"));
    d.step(QStringLiteral("open"), [&] {
        d.fileAnswer(QStringLiteral("site2.txt"));
        d.menu("mnuFile", "mnuOpen");
    });
    d.step(QStringLiteral("advance"), [&] {
        d.area("cmdPiping");
        d.clickNamed("optAdvance");
        d.type("txtTrunkLength", QStringLiteral("3047.7"));
        d.clickNamed("cmdCalculate");
    });
    d.step(QStringLiteral("back-to-basic"), [&] { d.clickNamed("cmdBackToBaseLine"); });
    d.step(QStringLiteral("pump-print"), [&] {
        d.area("cmdPump");
        d.printerYes();
        d.clickNamed("cmdPrintPump");
    });
    d.step(QStringLiteral("calculate-save"), [&] {
        d.clickNamed("cmdCalculate");
        d.menu("mnuFile", "mnuSave");
    });
    d.step(QStringLiteral("exit"), [&] { d.menu("mnuFile", "mnuExit"); });
    d.endSite();

    // 7. International, gas, metric, Advance, four pumps at 50 Hz; every
    // length at its metric limit, the tank diameter over it.
    d.startSite(QStringLiteral("international-gas-metric-4-pumps"));
    d.step(QStringLiteral("settings"), [&] { d.settings(1, true, false); });
    d.step(QStringLiteral("inputs"), [&] {
        d.area("cmdDispenser");
        d.type("txtHoseLen", QStringLiteral("304.5"));
        d.type("txtNoOfNozzle", QStringLiteral("24"));
        d.area("cmdPiping");
        d.clickNamed("optAdvance");
        d.type("txtBranchLength", QStringLiteral("3047.7"));
        d.type("txtTrunkLength", QStringLiteral("3047.7"));
        d.area("cmdPump");
        d.clickNamed("opt50Hz");
        d.choose("cmbPumps", 1);
        d.choose("cmbQuantity", 3);
        d.area("cmdSite");
        // The tank diameter at its limit, then 0.1 over, then an ordinary value.
        d.type("txtTankDiameter", QStringLiteral("25397.5"));
        d.type("txtTankDiameter", QStringLiteral("25397.6"));
        d.type("txtTankDiameter", QStringLiteral("300"));
        d.type("txtBuryDepth", QStringLiteral("3047.7"));
        d.type("txtRise", QStringLiteral("3047.7"));
    });
    d.step(QStringLiteral("calculate"), [&] { d.clickNamed("cmdCalculate"); });
    d.step(QStringLiteral("make-baseline"), [&] { d.clickNamed("BaseLine"); });
    d.step(QStringLiteral("new"), [&] {
        d.fileAnswer(QStringLiteral("site7.txt"));
        d.menu("mnuFile", "mnuNew");
    });
    d.step(QStringLiteral("calculate-new"), [&] { d.clickNamed("cmdCalculate"); });
    d.step(QStringLiteral("exit-no"), [&] {
        d.answer(MsgResult::No);
        d.menu("mnuFile", "mnuExit");
    });
    d.endSite();

    // 8. Commercial, diesel, US, Basic, one pump and one nozzle; the pipe at
    // its limit; another site opened over it, then previewed and printed.
    d.startSite(QStringLiteral("commercial-diesel-basic-1-nozzle"));
    d.step(QStringLiteral("settings"), [&] { d.settings(2, false, true); });
    d.step(QStringLiteral("inputs"), [&] {
        d.area("cmdDispenser");
        d.type("txtNoOfNozzle", QStringLiteral("1"));
        d.area("cmdPiping");
        d.clickNamed("optBasic");
        d.choose("cmbPipeSize", 1);
        d.type("txtPipeLen", QStringLiteral("9999"));
        d.area("cmdPump");
        d.choose("cmbQuantity", 0);
    });
    d.step(QStringLiteral("calculate"), [&] { d.clickNamed("cmdCalculate"); });
    d.step(QStringLiteral("update-graph"), [&] { d.clickNamed("cmdUpdate"); });
    d.step(QStringLiteral("details"), [&] {
        d.closeDialog();
        d.clickNamed("cmdDetails");
    });
    // One entry each, so the other fields keep their text, and printing is turned off.
    d.step(QStringLiteral("site-properties"), [&] { d.siteProperties({"Ridge Stop"}, {"Field team"}, false); });
    d.step(QStringLiteral("save-as"), [&] {
        d.fileAnswer(QStringLiteral("site8.txt"));
        d.menu("mnuFile", "mnuSaveas");
    });
    d.step(QStringLiteral("open-site3"), [&] {
        d.fileAnswer(QStringLiteral("site3.txt"));
        d.menu("mnuFile", "mnuOpen");
    });
    d.step(QStringLiteral("calculate-opened"), [&] { d.clickNamed("cmdCalculate"); });
    d.step(QStringLiteral("preview-print"), [&] {
        d.printerYes();
        d.preview({"lblNExt", "lblPrev", "lblPrint"});
    });
    d.step(QStringLiteral("exit"), [&] {
        d.answer(MsgResult::No);
        d.menu("mnuFile", "mnuExit");
    });
    d.endSite();

    // 9. The catalogue as the user changes it: a custom dispenser added in
    // its editor and kept with OK, then the maker's update merged in by
    // Options, Update; both chosen and calculated.
    d.startSite(QStringLiteral("editor-ok-and-update"));
    d.step(QStringLiteral("dispenser-editor-ok"), [&] {
        // The three points are typed a row each, flow before head, starting from 0,0.
        d.editorOk("mnuDispenser", QStringLiteral("Yard Dispenser"),
                   {{QStringLiteral("0"), QStringLiteral("0")},
                    {QStringLiteral("10"), QStringLiteral("4.5")},
                    {QStringLiteral("25"), QStringLiteral("14")}});
    });
    d.step(QStringLiteral("nozzle-editor-ok"), [&] {
        d.editorOk("mnuNozzle", QStringLiteral("Yard Nozzle"),
                   {{QStringLiteral("0"), QStringLiteral("0")}, {QStringLiteral("12"), QStringLiteral("6")}});
    });
    d.step(QStringLiteral("update"), [&] {
        // The update file is written under the root first, and its path is then the answer to
        // Browse.
        d.update(d.updateFile(QStringLiteral("DISP.DAT"),
                              {QStringLiteral("$Maker Dispenser #AIC"), QStringLiteral("#TRUE#"),
                               QStringLiteral("#Standard#"), QStringLiteral("#RATELOSS_BEGIN#"), QStringLiteral("0,0"),
                               QStringLiteral("20,7"), QStringLiteral("40,12"), QStringLiteral("#RATELOSS_END#")}));
    });
    d.step(QStringLiteral("calculate"), [&] {
        d.area("cmdDispenser");
        d.choose("cmbDispenser", 1);
        d.choose("cmbNozzle", 1);
        d.type("txtNoOfNozzle", QStringLiteral("4"));
        d.clickNamed("cmdCalculate");
    });
    d.step(QStringLiteral("calculate-custom"), [&] {
        d.choose("cmbDispenser", 2);
        d.clickNamed("cmdCalculate");
    });
    d.step(QStringLiteral("exit"), [&] {
        d.answer(MsgResult::No);
        d.menu("mnuFile", "mnuExit");
    });
    d.endSite();
}

} // namespace

int main(int argc, char** argv)
{
    // A wrong argument count exits with 2, the same code as an output folder that is not empty.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    // None of the user's desktop settings (ClearedEnvironment.h), and the
    // same hash order in every run: started again with the seed fixed.
    const bool seeded = qgetenv("QT_HASH_SEED") == "0";
    tdr::clearInheritedEnvironment();
    ::setenv("QT_HASH_SEED", "0", 1);
    if (!seeded) {
        ::execv("/proc/self/exe", argv);
        // execv returns only when it fails, so reaching this line means the restart did not
        // happen.
        std::perror("sitedriver: restart");
        return 1;
    }
    // The screens are offered before the QApplication is built, since the platform reads them
    // then.
    if (!offerScreens())
        return 1;
    // Made absolute so that plain() can find and replace it in the text it writes.
    const QString outDir = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    // A folder that is not empty is refused, so leftovers from another run cannot mix into a diff.
    if (QDir(outDir).exists() && !QDir(outDir).isEmpty()) {
        std::fprintf(stderr, "sitedriver: %s is not empty\n", argv[1]);
        return 2;
    }
    QDir().mkpath(outDir);
    FakeUiServices ui;
    QApplication app(argc, argv);
    // Holds the sites folder and the update files. It is removed when main returns, after the
    // driver is destroyed.
    QTemporaryDir root;
    Driver driver(ui, outDir, root.path());
    driveSites(driver);
    std::printf("sitedriver: dumps in %s\n", qPrintable(outDir));
    return 0;
}
