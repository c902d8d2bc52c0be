/*
 * Shows a frameless splash dialog with a drawn logo, the product name and the version, and builds
 * the main window while it is up. runProgram makes the module and gives the splash a callback that
 * constructs frmMain, runs its Form_Load and shows it unless the program ended there. A zero-delay
 * timer calls Form_Activate once the event loop runs; it pauses, then calls that callback, and
 * closes the splash only when the callback reports success.
 */
#include "frmSplash.h"

#include "frmAbout.h"
#include "frmMain.h"

#include "catalogue/Module1.h"
#include "catalogue/SharedServices.h"
#include "platform/ui/Named.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {

// The 156 x 32 logo: a fuel drop beside a pressure trace, drawn rather than shipped.
QPixmap logo()
{
    QPixmap pix(156, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath drop;
    drop.moveTo(16, 2);
    drop.cubicTo(26, 14, 28, 20, 28, 22);
    // The arc sweeps clockwise from the ellipse's right point (28, 20) under its centre (16, 20)
    // to (4, 20), giving the drop its round bottom.
    drop.arcTo(4, 10, 24, 20, 0, -180);
    drop.cubicTo(4, 20, 6, 14, 16, 2);
    p.fillPath(drop, QColor(0, 90, 160));
    p.setPen(QPen(QColor(200, 60, 20), 2.5));
    // Smaller y is higher on screen, so the trace climbs from left to right.
    p.drawPolyline(QPolygonF({{36, 26}, {60, 24}, {84, 20}, {108, 14}, {132, 8}, {152, 4}}));
    return pix;
}

} // namespace

frmSplash::frmSplash(Module1& module, std::function<bool()> loadMain)
    : QDialog(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m(module), m_loadMain(std::move(loadMain))
{
    setObjectName(QStringLiteral("frmSplash"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = platform::named<QFrame>("Frame1");
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    auto* lay = new QVBoxLayout(frame);
    lay->setContentsMargins(28, 22, 28, 22);
    auto* picture = platform::named<QLabel>("imgLogo");
    picture->setPixmap(logo());
    lay->addWidget(picture);
    lblProductName = platform::named<QLabel>("lblProductName");
    QFont f = lblProductName->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    lblProductName->setFont(f);
    lay->addWidget(lblProductName);
    lblVersion = platform::named<QLabel>("lblVersion");
    lay->addWidget(lblVersion);
    outer->addWidget(frame);
    // The constructor sets the labels itself, so they are filled before the splash is first shown.
    Form_Load();
}

void frmSplash::Form_Load()
{
    // The product name, which is also the application's title.
    lblProductName->setText(kAppTitle);
    lblVersion->setText(mainwindow::versionText());
}

void frmSplash::Form_Activate()
{
    catalogue::Pause(pauseMilliseconds);
    // On failure the splash is not closed here.
    if (m_loadMain())
        close();
}

int mainwindow::runProgram(QApplication& app, const QString& programFolder)
{
    app.setApplicationName(kAppTitle);
    Module1 m(programFolder);
    // Declared outside the callback so the main window outlives it and lasts until the event loop
    // returns.
    std::unique_ptr<frmMain> main;
    frmSplash splash(m, [&] {
        main = std::make_unique<frmMain>(m);
        main->Form_Load();
        if (main->programEnded())
            return false;
        main->show();
        return true;
    });
    splash.show();
    // Queued rather than called directly, so Form_Activate runs only after app.exec starts and the
    // splash has been shown.
    QTimer::singleShot(0, &splash, &frmSplash::Form_Activate);
    return app.exec();
}
