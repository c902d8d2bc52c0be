#include "PrintServer.h"

#include <cups/cups.h>
#include <memory>

namespace platform {

namespace {

// The server's answers below this are successes.
constexpr ipp_status_t kFirstServerError = IPP_STATUS_ERROR_BAD_REQUEST;

struct IppDelete {
    void operator()(ipp_t* message) const { ippDelete(message); }
};

} // namespace

std::optional<QString> CupsPrintServer::queueRefusal(const QString& queue)
{
    // Qt names a queue's instance after a slash: the server knows the queue.
    const QByteArray name = queue.section(u'/', 0, 0).toUtf8();
    m_asked = name.isEmpty() ? QString() : queue;
    if (name.isEmpty())
        return std::nullopt;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     name.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    // The request is freed by the call; the answer is ours.
    const std::unique_ptr<ipp_t, IppDelete> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    m_answered = response != nullptr;
    if (!response || cupsLastError() >= kFirstServerError)
        return std::nullopt;
    ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (!accepting)
        return std::nullopt;
    if (ippGetBoolean(accepting, 0))
        return std::nullopt;
    // The reason an administrator gives when the queue is set to reject
    // jobs, else the server's own.
    ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
    const QString said = message ? QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed() : QString();
    return said.isEmpty() ? QStringLiteral("it is not accepting jobs") : said;
}

std::optional<QString> CupsPrintServer::jobRefusal(const QString& queue)
{
    const bool asked = !m_asked.isEmpty() && m_asked == queue;
    m_asked.clear();
    // The client library keeps the answer to its last request on this
    // thread: the job's; were none sent, the question's, a failure only
    // where the server could not be asked.
    const ipp_status_t status = cupsLastError();
    if (!asked || status < kFirstServerError)
        return std::nullopt;
    const QString said = QString::fromUtf8(cupsLastErrorString()).trimmed();
    // Where no server answered the question, the library's reason is the
    // system's error on connecting ("No such file or directory").
    if (!m_answered)
        return QStringLiteral("the print server could not be reached (%1)").arg(said);
    return said;
}

} // namespace platform
