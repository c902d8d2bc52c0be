#include "PrintServer.h"

#include <algorithm>
#include <chrono>
#include <cups/cups.h>
#include <memory>
#include <utility>

namespace platform {

namespace {

// The server's answers below this are successes.
constexpr int kFirstServerError = IPP_STATUS_ERROR_BAD_REQUEST;

// Whether the library's status after a question that brought no answer
// tells of a reply over HTTP refusing the question (a password wanted,
// forbidden, no such resource): with no reply at all (no connection, one
// broken or timed out) it is an internal error or service unavailable.
bool repliedOverHttp(int status)
{
    return status >= kFirstServerError && status != IPP_STATUS_ERROR_INTERNAL
           && status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

bool unreachable(const QueueReply& reply) { return !reply.answered && !repliedOverHttp(reply.status); }

struct IppDelete {
    void operator()(ipp_t* message) const { ippDelete(message); }
};

using Clock = std::chrono::steady_clock;

// Waits on the server's answer go on only until the question's deadline.
int waitUntil(http_t*, void* deadline) { return Clock::now() < *static_cast<Clock::time_point*>(deadline); }

// Milliseconds left until `deadline`, at least one (none would tell the
// library not to connect).
int msecLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return int(std::max<Clock::rep>(left, 1));
}

QueueReply noConnection() { return QueueReply{false, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, std::nullopt, {}}; }

// Asks the print server about the queue `name` on a connection of the
// question's own, whose waits end about `msec` after it began (the
// library's shared connection waits a minute on a server that does not
// answer). Not under that bound: the lookup of a remote server's name, and
// a connection the library makes again by itself (where the request could
// not be sent, or the server wants a password or encryption).
QueueReply askAbout(const QByteArray& name, int msec)
{
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(msec);
    // The server's address is looked up first, then connected to in what is
    // left of the time. cupsServer() may name a domain socket
    // ("/run/cups/cups.sock"), which the library connects to as it would
    // to a host.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 0, nullptr);
    if (!http)
        return noConnection();
    const std::unique_ptr<http_t, void (*)(http_t*)> connection(http, httpClose);
    if (httpReconnect2(http, msecLeft(deadline), nullptr) != 0)
        return noConnection();
    // Each wait is cut into slices, so that the deadline, and not the
    // number of waits, ends them.
    httpSetTimeout(http, 0.25, waitUntil, &deadline);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     name.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    // The request is freed by the call; the answer is ours.
    const std::unique_ptr<ipp_t, IppDelete> response(cupsDoRequest(http, request, "/"));
    QueueReply reply{response != nullptr, int(cupsLastError()), std::nullopt, {}};
    if (!response)
        return reply;
    if (ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        reply.accepting = ippGetBoolean(accepting, 0) != 0;
    if (ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT))
        reply.message = QString::fromUtf8(ippGetString(message, 0, nullptr));
    return reply;
}

// Qt names a queue's instance after a slash: the server knows the queue.
QByteArray serverName(const QString& queue) { return queue.section(u'/', 0, 0).toUtf8(); }

} // namespace

std::optional<PrintRefusal> queueRefusalOf(const QueueReply& reply)
{
    if (unreachable(reply))
        return PrintRefusal::unreachable();
    if (!reply.answered || reply.status >= kFirstServerError || reply.accepting.value_or(true))
        return std::nullopt;
    // The reason an administrator gives when the queue is set to reject
    // jobs, else the server's own.
    const QString said = reply.message.trimmed();
    return PrintRefusal::refused(said.isEmpty() ? QStringLiteral("it is not accepting jobs") : said);
}

std::optional<PrintRefusal> jobRefusalAfter(const std::optional<QueueQuestion>& question, const QString& queue,
                                            int status, const QString& said,
                                            const std::function<QueueReply()>& askAgain)
{
    if (!question || question->queue.isEmpty() || question->queue != queue)
        return std::nullopt;
    // A refusal before the job: none was sent.
    if (queueRefusalOf(question->reply))
        return std::nullopt;
    // Else Qt's engine sent the job with the library, whose status is now
    // the job's, even where it is the same as the question's.
    if (status < kFirstServerError)
        return std::nullopt;
    // The library's reason for a server stopped since is the system's error
    // on connecting ("No such file or directory"), and for a queue deleted
    // a message of its own: the server is asked what became of the queue.
    const QueueReply now = askAgain();
    if (unreachable(now))
        return PrintRefusal::unreachable();
    if (now.status == IPP_STATUS_ERROR_NOT_FOUND)
        return PrintRefusal::noSuchQueue();
    return PrintRefusal::refused(said.trimmed());
}

std::optional<PrintRefusal> CupsPrintServer::queueRefusal(const QString& queue)
{
    m_question.reset();
    const QByteArray name = serverName(queue);
    if (name.isEmpty())
        return std::nullopt;
    m_question = QueueQuestion{queue, askAbout(name, m_questionMsec)};
    return queueRefusalOf(m_question->reply);
}

std::optional<PrintRefusal> CupsPrintServer::jobRefusal(const QString& queue)
{
    const std::optional<QueueQuestion> question = std::exchange(m_question, std::nullopt);
    // The job's status is read before the server is asked again.
    const int status = cupsLastError();
    const QString said = QString::fromUtf8(cupsLastErrorString());
    return jobRefusalAfter(question, queue, status, said, [&] { return askAbout(serverName(queue), m_questionMsec); });
}

} // namespace platform
