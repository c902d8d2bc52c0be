#include "PrintServer.h"

#include <cups/cups.h>
#include <memory>
#include <utility>

namespace platform {

namespace {

// The server's answers below this are successes.
constexpr int kFirstServerError = IPP_STATUS_ERROR_BAD_REQUEST;

struct IppDelete {
    void operator()(ipp_t* message) const { ippDelete(message); }
};

// Whether the print server takes a connection now.
bool serverReachable()
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

} // namespace

std::optional<QString> jobRefusalAfter(const std::optional<QueueQuestion>& question, const QString& queue, int status,
                                       const QString& said, const std::function<bool()>& reachable)
{
    // A question that failed leaves its own error, which a job Qt's engine
    // never sent would not replace.
    if (!question || question->queue.isEmpty() || question->queue != queue || !question->answered
        || question->status >= kFirstServerError)
        return std::nullopt;
    if (status < kFirstServerError)
        return std::nullopt;
    const QString why = said.trimmed();
    // A server stopped since it answered: the library's reason is then the
    // system's error on connecting ("No such file or directory").
    if (!reachable())
        return QStringLiteral("the print server could not be reached (%1)").arg(why);
    return why;
}

std::optional<QString> CupsPrintServer::queueRefusal(const QString& queue)
{
    m_question.reset();
    // Qt names a queue's instance after a slash: the server knows the queue.
    const QByteArray name = queue.section(u'/', 0, 0).toUtf8();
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
    m_question = QueueQuestion{queue, response != nullptr, int(cupsLastError())};
    if (!response || m_question->status >= kFirstServerError)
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
    const std::optional<QueueQuestion> question = std::exchange(m_question, std::nullopt);
    return jobRefusalAfter(question, queue, cupsLastError(), QString::fromUtf8(cupsLastErrorString()), serverReachable);
}

} // namespace platform
