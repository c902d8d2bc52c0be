#include "PrintServer.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cstdint>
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
// broken or timed out) it is an internal error or service unavailable, as
// it is after a server's error over HTTP (500, 503), which the reply's
// HTTP status tells apart.
bool repliedOverHttp(int status)
{
    return status >= kFirstServerError && status != IPP_STATUS_ERROR_INTERNAL
           && status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

bool unreachable(const QueueReply& reply)
{
    return !reply.answered && reply.httpRefusal == 0 && !repliedOverHttp(reply.status);
}

struct IppDelete {
    void operator()(ipp_t* message) const { ippDelete(message); }
};

// A question's waits on the server, until its deadline on the program's clock.
struct Waiting {
    int64_t deadline;
    QuestionWaits& waits;
};

// Milliseconds left until the question's deadline.
int64_t msecLeft(const Waiting& waiting) { return waiting.deadline - platform::milliseconds(); }

int goOn(http_t* http, void* waiting);

// Sets the library's next wait on `http` to a slice of what is left, at most
// kSliceMsec, after which it asks goOn; false when nothing is left. The
// library reads a wait of no milliseconds as a minute, and takes seconds it
// turns back into whole milliseconds by cutting: half of one more keeps the
// slice's own.
bool nextSlice(http_t* http, Waiting& waiting)
{
    const int64_t left = msecLeft(waiting);
    if (left <= 0)
        return false;
    const int slice = waiting.waits.waiting(int(std::min<int64_t>(left, CupsPrintServer::kSliceMsec)));
    httpSetTimeout(http, (std::max(slice, 1) + 0.5) / 1000.0, goOn, &waiting);
    return true;
}

// Whether a wait on the server goes on after a slice: only until the
// question's deadline, and no longer than it.
int goOn(http_t* http, void* waiting) { return nextSlice(http, *static_cast<Waiting*>(waiting)); }

QueueReply noConnection() { return QueueReply{false, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, std::nullopt, {}, 0}; }
QueueReply noAnswerInTime() { return QueueReply{false, IPP_STATUS_ERROR_INTERNAL, std::nullopt, {}, 0}; }

// The HTTP status of an answer that refused a question, 0 when none came
// back. A timed-out or broken read leaves the status of the header before
// it, which may be a success, or the library's own error (below zero).
int httpRefusalOf(http_t* http)
{
    const int status = int(httpGetStatus(http));
    return status >= int(HTTP_STATUS_BAD_REQUEST) ? status : 0;
}

// Asks the print server about the queue `name` on a connection of the
// question's own, whose waits end `msec` after it began on the program's
// clock (the library's shared connection waits a minute on a server that
// does not answer). Not under that bound: the lookup of a remote server's
// name, and a connection the library makes again by itself (where the
// request could not be sent, or the server wants a password or encryption).
QueueReply askAbout(const QByteArray& name, int msec, QuestionWaits& waits)
{
    Waiting waiting{platform::milliseconds() + msec, waits};
    // The server's address is looked up first, then connected to in what is
    // left of the time. cupsServer() may name a domain socket
    // ("/run/cups/cups.sock"), which the library connects to as it would
    // to a host.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 0, nullptr);
    if (!http)
        return noConnection();
    const std::unique_ptr<http_t, void (*)(http_t*)> connection(http, httpClose);
    // At least one millisecond: none would tell the library not to connect.
    const int connectMsec = waits.connecting(int(std::clamp<int64_t>(msecLeft(waiting), 1, msec)));
    if (httpReconnect2(http, std::max(connectMsec, 1), nullptr) != 0)
        return noConnection();
    // The library sends the question asking for the server's go-ahead and
    // waits for it a while of its own: the question is sent only while that
    // while is left. Every other wait is cut into slices, so that the
    // deadline, and not the number of waits, ends them.
    if (msecLeft(waiting) <= CupsPrintServer::kGoAheadMsec)
        return noAnswerInTime();
    waits.awaitingGoAhead(CupsPrintServer::kGoAheadMsec);
    if (!nextSlice(http, waiting))
        return noAnswerInTime();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     name.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    // The request is freed by the call; the answer is ours.
    const std::unique_ptr<ipp_t, IppDelete> response(cupsDoRequest(http, request, "/"));
    QueueReply reply{response != nullptr, int(cupsLastError()), std::nullopt, {}, 0};
    if (!response) {
        reply.httpRefusal = httpRefusalOf(http);
        return reply;
    }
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

namespace {
QuestionWaits& asAsked()
{
    static QuestionWaits waits;
    return waits;
}
} // namespace

CupsPrintServer::CupsPrintServer(int questionMsec) : CupsPrintServer(asAsked(), questionMsec) {}

std::optional<PrintRefusal> CupsPrintServer::queueRefusal(const QString& queue)
{
    m_question.reset();
    const QByteArray name = serverName(queue);
    if (name.isEmpty())
        return std::nullopt;
    m_question = QueueQuestion{queue, askAbout(name, m_questionMsec, m_waits)};
    return queueRefusalOf(m_question->reply);
}

std::optional<PrintRefusal> CupsPrintServer::jobRefusal(const QString& queue)
{
    const std::optional<QueueQuestion> question = std::exchange(m_question, std::nullopt);
    // The job's status is read before the server is asked again.
    const int status = cupsLastError();
    const QString said = QString::fromUtf8(cupsLastErrorString());
    return jobRefusalAfter(question, queue, status, said,
                           [&] { return askAbout(serverName(queue), m_questionMsec, m_waits); });
}

} // namespace platform
