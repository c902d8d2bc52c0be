// The dialog side of the scripted UI services, for the programs that show
// windows: a modal dialog takes the script's result, and a printer dialog
// answered yes sends the print to a PDF file (or to a named queue that writes
// nowhere) with the copies, collation and page order the script gives, or,
// when the script gives the print server's options, to a printer of the
// fake's own that keeps them and records what it is sent. The print server
// answers from the script.
#include "FakeUiServices.h"
#include "FatalFailures.h"

#include "platform/ui/UiDialogs.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>

#include <climits>
#include <map>
#include <memory>

namespace {

// Where Qt's CUPS engine keeps the print server's options.
constexpr auto kServerOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A printer's engines in one, as Qt's own are: it keeps every property it is
// told, the print server's options among them, draws nothing and counts
// what it is sent. A print to a file gets a PDF of as many blank pages,
// written when the painter ends.
class RecordingPrinter : public QPaintEngine, public QPrintEngine {
public:
    RecordingPrinter(FakeUiServices::PrinterRecord& record, std::map<int, QVariant> properties)
        : QPaintEngine(AllFeatures), m_record(record), m_properties(std::move(properties))
    {
    }

    // --- the print engine ---
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override { m_properties[int(key)] = value; }
    QVariant property(PrintEnginePropertyKey key) const override
    {
        const auto it = m_properties.find(int(key));
        return it == m_properties.end() ? QVariant() : it->second;
    }
    bool newPage() override
    {
        ++m_record.pages;
        ++m_jobPages;
        return true;
    }
    bool abort() override
    {
        ++m_record.aborted;
        m_state = QPrinter::Aborted;
        return true;
    }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        const int dpi = resolution();
        const QPageLayout page = layout();
        switch (metric) {
        case QPaintDevice::PdmWidth: return page.paintRectPixels(dpi).width();
        case QPaintDevice::PdmHeight: return page.paintRectPixels(dpi).height();
        case QPaintDevice::PdmWidthMM: return qRound(page.paintRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM: return qRound(page.paintRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmNumColors: return INT_MAX;
        case QPaintDevice::PdmDepth: return 32;
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY: return dpi;
        case QPaintDevice::PdmDevicePixelRatio: return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    QPrinter::PrinterState printerState() const override { return m_state; }

    // --- the paint engine ---
    bool begin(QPaintDevice*) override
    {
        ++m_record.begun;
        m_record.name = property(PPK_DocumentName).toString();
        ++m_record.pages;
        m_jobPages = 1;
        m_state = QPrinter::Active;
        return true;
    }
    bool end() override
    {
        ++m_record.ended;
        const bool printed = m_state == QPrinter::Active;
        m_state = QPrinter::Idle;
        const QString file = property(PPK_OutputFileName).toString();
        if (printed && !file.isEmpty()) {
            QPdfWriter pdf(file);
            QPainter blank(&pdf);
            for (int page = 1; page < m_jobPages; ++page)
                pdf.newPage();
        }
        return true;
    }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++m_record.drawn; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++m_record.drawn; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++m_record.drawn; }
    void drawTextItem(const QPointF&, const QTextItem&) override { ++m_record.drawn; }
    void drawPath(const QPainterPath&) override { ++m_record.drawn; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++m_record.drawn; }
    void drawRects(const QRectF*, int) override { ++m_record.drawn; }
    void drawLines(const QLineF*, int) override { ++m_record.drawn; }
    void drawEllipse(const QRectF&) override { ++m_record.drawn; }
    void drawPoints(const QPointF*, int) override { ++m_record.drawn; }

private:
    int resolution() const { return property(PPK_Resolution).toInt(); }
    QPageLayout layout() const { return property(PPK_QPageLayout).value<QPageLayout>(); }

    FakeUiServices::PrinterRecord& m_record;
    std::map<int, QVariant> m_properties;
    QPrinter::PrinterState m_state = QPrinter::Idle;
    int m_jobPages = 0; // the pages of the job under way
};

// Gives a printer engines of the test's own; the printer deletes the ones
// it made and never those it is given.
class EnginesOf : public QPrinter {
public:
    static void install(QPrinter& printer, RecordingPrinter& engines)
    {
        (printer.*(&EnginesOf::setEngines))(&engines, &engines);
    }
};

void printToPdf(QPrinter& printer, FakeUiServices& script, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    // No name keeps the PDF format: an empty one would ask for the system's
    // printer.
    if (!file.isEmpty())
        printer.setOutputFileName(file);
    // Qt takes the name only of a queue it knows; its PDF engine keeps any.
    if (!script.printQueue.isEmpty())
        printer.printEngine()->setProperty(QPrintEngine::PPK_PrinterName, script.printQueue);
    printer.setCopyCount(script.printCopies);
    printer.setCollateCopies(script.printCollate);
    printer.setPageOrder(script.printReverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    if (!script.printServerOptions)
        return;
    // What the PDF printer was set up with, kept by the printer that takes
    // its place, with the server's options.
    std::map<int, QVariant> properties;
    QPrintEngine& pdf = *printer.printEngine();
    for (const auto key : {QPrintEngine::PPK_CollateCopies, QPrintEngine::PPK_ColorMode, QPrintEngine::PPK_Creator,
                           QPrintEngine::PPK_DocumentName, QPrintEngine::PPK_FullPage, QPrintEngine::PPK_CopyCount,
                           QPrintEngine::PPK_NumberOfCopies, QPrintEngine::PPK_OutputFileName,
                           QPrintEngine::PPK_PageOrder, QPrintEngine::PPK_PrinterName, QPrintEngine::PPK_Resolution,
                           QPrintEngine::PPK_QPageLayout, QPrintEngine::PPK_SupportsMultipleCopies})
        properties[int(key)] = pdf.property(key);
    properties[int(kServerOptionsKey)] = *script.printServerOptions;
    script.printerRecords.emplace_back();
    auto engines = std::make_shared<RecordingPrinter>(script.printerRecords.back(), std::move(properties));
    EnginesOf::install(printer, *engines);
    script.keep(std::move(engines));
}

class ScriptedDialogs : public platform::UiDialogs {
public:
    explicit ScriptedDialogs(FakeUiServices& script) : m_script(script) {}

    bool printerDialog(QPrinter& printer) override
    {
        if (m_script.printerAnswers.empty() || fatalfailures::stopping())
            return false;
        const bool r = m_script.printerAnswers.front();
        m_script.printerAnswers.pop_front();
        if (r) {
            // A test never reaches a real printer: what it prints goes to a
            // PDF file of its own.
            const QString file = m_script.printTarget();
            printToPdf(printer, m_script, file);
            if (!file.isEmpty())
                m_script.printedFiles.push_back(file);
        }
        return r;
    }

    std::optional<platform::PrintRefusal> printQueueRefusal(const QString& queue) override
    {
        m_script.queuesAsked.push_back(queue);
        return m_script.queueRefusal;
    }

    std::optional<platform::PrintRefusal> printJobRefusal(const QString& queue) override
    {
        m_script.jobsAsked.push_back(queue);
        return m_script.jobRefusal;
    }

    int showModal(QDialog& dialog) override
    {
        ++m_script.modalCount;
        // Called back from the program's code: a fatal failure in the answer
        // must not throw through there; it cancels the dialog instead
        // (FatalFailures.h), and every one after it.
        if (!m_script.onModal || fatalfailures::stopping())
            return 0; // QDialog::Rejected
        int result = 0;
        fatalfailures::calledBack([&] { result = m_script.onModal(dialog); });
        return fatalfailures::stopping() ? 0 : result;
    }

private:
    FakeUiServices& m_script;
};

std::shared_ptr<platform::UiDialogs> scriptedDialogs(FakeUiServices& script)
{
    return std::make_shared<ScriptedDialogs>(script);
}

// Set before main runs, so that every fake of the program answers its dialogs.
const bool g_dialogs = (FakeUiServices::makeDialogs = &scriptedDialogs, true);

} // namespace
