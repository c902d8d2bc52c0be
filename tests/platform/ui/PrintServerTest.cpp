// What the program reads in the print server's answers, as the client
// library gives them, before a job and after it: a queue that takes jobs or
// not, one the server does not hold, a server out of reach; and the status
// after a job is the job's, even where the question before failed the same
// way; a server's own error over HTTP is an answer, and no verdict. Then the
// program's own questions, through the library, to a server the test runs:
// one that answers, one that answers with an error over HTTP, one that does
// not answer in time, and one that never lets the connection finish, each
// wait the program asks for recorded against the stated bound.
#include "QStringPrinter.h"
#include "SteppedClock.h"

#include "platform/ui/PrintServer.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <cups/ipp.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {

void PrintTo(const PrintRefusal& refusal, std::ostream* os)
{
    switch (refusal.kind) {
    case PrintRefusal::Kind::Refused: *os << "refused: \"" << refusal.reason.toStdString() << '"'; return;
    case PrintRefusal::Kind::NoSuchQueue: *os << "no such queue"; return;
    case PrintRefusal::Kind::Unreachable: *os << "unreachable"; return;
    }
}

} // namespace platform

namespace {

using platform::PrintRefusal;
using platform::QueueQuestion;
using platform::QueueReply;

// The library's status and message where no answer came back: the
// connection failed, or no reply came in time.
const QueueReply kNoServer{false, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, std::nullopt, {}};
const QueueReply kNoReplyInTime{false, IPP_STATUS_ERROR_INTERNAL, std::nullopt, {}};
const QueueReply kAccepting{true, IPP_STATUS_OK, true, QStringLiteral("")};
const QueueReply kNotFound{true, IPP_STATUS_ERROR_NOT_FOUND, std::nullopt, {}};

} // namespace

TEST(PrintServer, AQueuesAnswerBeforeTheJobRefusesItOnlyWhenTheServerSaysSoOrCannotBeReached)
{
    const struct {
        const char* name;
        QueueReply reply;
        std::optional<PrintRefusal> told;
    } cases[] = {
        {"accepting", kAccepting, std::nullopt},
        {"accepting, not told", {true, IPP_STATUS_OK, std::nullopt, {}}, std::nullopt},
        {"accepting, answered with attributes ignored",
         {true, IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED, true, {}},
         std::nullopt},
        {"not accepting, with a reason",
         {true, IPP_STATUS_OK, false, QStringLiteral(" Out of toner. ")},
         PrintRefusal::refused("Out of toner.")},
        {"not accepting, without a reason",
         {true, IPP_STATUS_OK, false, QStringLiteral("  ")},
         PrintRefusal::refused("it is not accepting jobs")},
        // The library makes a driverless printer's queue only as the job is
        // sent: the answer after it tells.
        {"a queue the server does not hold", kNotFound, std::nullopt},
        {"a queue the server does not hold, over HTTP",
         {false, IPP_STATUS_ERROR_NOT_FOUND, std::nullopt, {}},
         std::nullopt},
        {"a server that cannot be reached", kNoServer, PrintRefusal::unreachable()},
        {"a server that does not answer in time", kNoReplyInTime, PrintRefusal::unreachable()},
        {"a server's error", {true, IPP_STATUS_ERROR_INTERNAL, std::nullopt, {}}, std::nullopt},
        // The library's status after a server's error over HTTP is the one
        // it gives where no answer came back: the HTTP status tells.
        {"a server's error over HTTP, 500",
         {false, IPP_STATUS_ERROR_INTERNAL, std::nullopt, {}, HTTP_STATUS_SERVER_ERROR},
         std::nullopt},
        {"a server's error over HTTP, 503",
         {false, IPP_STATUS_ERROR_INTERNAL, std::nullopt, {}, HTTP_STATUS_SERVICE_UNAVAILABLE},
         std::nullopt},
        {"a server's error over HTTP, told as service unavailable",
         {false, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, std::nullopt, {}, HTTP_STATUS_SERVICE_UNAVAILABLE},
         std::nullopt},
        {"a server's error, with the queue's state",
         {true, IPP_STATUS_ERROR_BUSY, false, QStringLiteral("Busy")},
         std::nullopt},
        // The job may carry the password the question did not.
        {"a question refused over HTTP", {false, IPP_STATUS_ERROR_NOT_AUTHENTICATED, std::nullopt, {}}, std::nullopt},
        {"a question forbidden over HTTP", {false, IPP_STATUS_ERROR_FORBIDDEN, std::nullopt, {}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::queueRefusalOf(c.reply), c.told);
    }
}

TEST(PrintServer, AJobsFailureIsToldFromTheStatusAfterItOnceTheJobWasSent)
{
    const QString queue = QStringLiteral("Office 2");
    const QueueQuestion accepting{queue, kAccepting};
    const QueueQuestion notFound{queue, kNotFound};
    const struct {
        const char* name;
        std::optional<QueueQuestion> question;
        int status; // the library's after the job
        QString said;
        QueueReply now; // the server's answer when asked again
        std::optional<PrintRefusal> told;
        bool askedAgain;
    } cases[] = {
        {"a job taken", accepting, IPP_STATUS_OK, "successful-ok", kAccepting, std::nullopt, false},
        {"a job refused", accepting, IPP_STATUS_ERROR_FORBIDDEN, " Forbidden ", kAccepting,
         PrintRefusal::refused("Forbidden"), true},
        {"a job refused by a queue that stopped accepting", accepting, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS,
         "Destination \"Office 2\" is not accepting jobs.", QueueReply{true, IPP_STATUS_OK, false, {}},
         PrintRefusal::refused("Destination \"Office 2\" is not accepting jobs."), true},
        // The library's reason is then the system's error on connecting.
        {"a server stopped since the question", accepting, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         "No such file or directory", kNoServer, PrintRefusal::unreachable(), true},
        {"a server frozen since the question", accepting, IPP_STATUS_ERROR_INTERNAL, "Connection timed out",
         kNoReplyInTime, PrintRefusal::unreachable(), true},
        {"a queue deleted since the question", accepting, IPP_STATUS_ERROR_NOT_FOUND, "No such destination.", kNotFound,
         PrintRefusal::noSuchQueue(), true},
        // A queue the server did not hold before the job: one the library
        // made as it sent the job, or one that is gone.
        {"a driverless printer's job taken", notFound, IPP_STATUS_OK, "successful-ok", kAccepting, std::nullopt, false},
        {"a driverless printer's job refused", notFound, IPP_STATUS_ERROR_NOT_POSSIBLE, "Printer is offline",
         kAccepting, PrintRefusal::refused("Printer is offline"), true},
        {"a queue not held before the job nor after it", notFound, IPP_STATUS_ERROR_NOT_FOUND,
         "The printer or class does not exist.", kNotFound, PrintRefusal::noSuchQueue(), true},
        {"a queue not held before the job, the server stopped since", notFound, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         "No such file or directory", kNoServer, PrintRefusal::unreachable(), true},
        {"no question", std::nullopt, IPP_STATUS_ERROR_FORBIDDEN, "Forbidden", kAccepting, std::nullopt, false},
        {"a question about another queue", QueueQuestion{"Office 3", kAccepting}, IPP_STATUS_ERROR_FORBIDDEN,
         "Forbidden", kAccepting, std::nullopt, false},
        // No job was sent after a refusal: the library's error is still
        // the question's.
        {"a question no server answered", QueueQuestion{queue, kNoServer}, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         "Bad file descriptor", kNoServer, std::nullopt, false},
        {"a question answered with a refusal", QueueQuestion{queue, {true, IPP_STATUS_OK, false, {}}},
         IPP_STATUS_ERROR_FORBIDDEN, "Forbidden", kAccepting, std::nullopt, false},
        // A question that failed did not refuse the job, which Qt's engine
        // then sent: the status after it is the job's, even where the job
        // failed as the question did.
        {"a question and the job refused over HTTP",
         QueueQuestion{queue, {false, IPP_STATUS_ERROR_NOT_AUTHENTICATED, {}, {}}}, IPP_STATUS_ERROR_NOT_AUTHENTICATED,
         "Unauthorized", kAccepting, PrintRefusal::refused("Unauthorized"), true},
        {"a question and the job forbidden, the queue forbidden now",
         QueueQuestion{queue, {false, IPP_STATUS_ERROR_FORBIDDEN, {}, {}}}, IPP_STATUS_ERROR_FORBIDDEN, "Forbidden",
         QueueReply{false, IPP_STATUS_ERROR_FORBIDDEN, {}, {}}, PrintRefusal::refused("Forbidden"), true},
        {"a question and the job forbidden, the queue gone now",
         QueueQuestion{queue, {false, IPP_STATUS_ERROR_FORBIDDEN, {}, {}}}, IPP_STATUS_ERROR_FORBIDDEN, "Forbidden",
         kNotFound, PrintRefusal::noSuchQueue(), true},
        {"a question refused over HTTP, the job refused",
         QueueQuestion{queue, {false, IPP_STATUS_ERROR_FORBIDDEN, {}, {}}}, IPP_STATUS_ERROR_NOT_POSSIBLE,
         "Printer is offline", kAccepting, PrintRefusal::refused("Printer is offline"), true},
        {"a question and the job the server failed", QueueQuestion{queue, {true, IPP_STATUS_ERROR_INTERNAL, {}, {}}},
         IPP_STATUS_ERROR_INTERNAL, "Internal Server Error", kAccepting, PrintRefusal::refused("Internal Server Error"),
         true},
        // A server's error over HTTP to the question is no verdict: the job
        // went, and its own answer decides.
        {"a question the server failed over HTTP, the job taken",
         QueueQuestion{queue, {false, IPP_STATUS_ERROR_INTERNAL, {}, {}, HTTP_STATUS_SERVER_ERROR}}, IPP_STATUS_OK,
         "successful-ok", kAccepting, std::nullopt, false},
        {"a question and the job the server failed over HTTP, failing so still",
         QueueQuestion{queue, {false, IPP_STATUS_ERROR_INTERNAL, {}, {}, HTTP_STATUS_SERVER_ERROR}},
         IPP_STATUS_ERROR_INTERNAL, "Internal Server Error",
         QueueReply{false, IPP_STATUS_ERROR_INTERNAL, {}, {}, HTTP_STATUS_SERVER_ERROR},
         PrintRefusal::refused("Internal Server Error"), true},
        {"a question and the job the server could not serve, unavailable still",
         QueueQuestion{queue, {false, IPP_STATUS_ERROR_INTERNAL, {}, {}, HTTP_STATUS_SERVICE_UNAVAILABLE}},
         IPP_STATUS_ERROR_INTERNAL, "Service Unavailable",
         QueueReply{false, IPP_STATUS_ERROR_INTERNAL, {}, {}, HTTP_STATUS_SERVICE_UNAVAILABLE},
         PrintRefusal::refused("Service Unavailable"), true},
        {"a question the server failed over HTTP, the server stopped since",
         QueueQuestion{queue, {false, IPP_STATUS_ERROR_INTERNAL, {}, {}, HTTP_STATUS_SERVER_ERROR}},
         IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "No such file or directory", kNoServer, PrintRefusal::unreachable(),
         true},
        {"a question and the job the server failed, the server stopped since",
         QueueQuestion{queue, {true, IPP_STATUS_ERROR_INTERNAL, {}, {}}}, IPP_STATUS_ERROR_INTERNAL,
         "Internal Server Error", kNoServer, PrintRefusal::unreachable(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        const std::optional<PrintRefusal> told = platform::jobRefusalAfter(c.question, queue, c.status, c.said, [&] {
            ++asked;
            return c.now;
        });
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(asked > 0, c.askedAgain);
    }
}

namespace {

struct IppFree {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, IppFree>;

// A queue a print server holds.
struct HeldQueue {
    bool accepting = true;
    const char* message = ""; // its state message
};
using HeldQueues = std::map<std::string, HeldQueue>;

// A print server's answer to a job.
struct JobAnswer {
    ipp_status_t status = IPP_STATUS_OK;
    const char* message = "";
};

// The server's own errors over HTTP (500, 503), in place of an answer over
// IPP: to the question about a queue, to the job; HTTP_STATUS_OK for none.
struct HttpErrors {
    http_status_t question = HTTP_STATUS_OK;
    http_status_t job = HTTP_STATUS_OK;
};

// A print server of the test's own, on a domain socket in a temporary
// folder (named through the folder's descriptor: a socket's path holds 108
// bytes, which TMPDIR may take alone; the client library connects from this
// process), which the client library on the test's thread is pointed at while
// it lives (CUPS_SERVER, read again by the library). It serves on a thread
// of its own, connection by connection, in one manner.
class SocketPrintServer {
public:
    enum class Manner {
        Answers,        // a question from the queues it holds, a job as the test says
        Forbids,        // every request refused over HTTP
        NeverAnswers,   // takes the request and says nothing
        StopsMidAnswer, // takes the request and sends the start of an answer only
        Stopped,        // nothing listens at the socket
    };
    explicit SocketPrintServer(Manner manner, HeldQueues queues = {}, JobAnswer job = {}, HttpErrors errors = {})
        : m_manner(manner), m_queues(std::move(queues)), m_job(job), m_errors(errors),
          m_folderFd(::open(QFile::encodeName(m_folder.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
          m_path("/proc/self/fd/" + QByteArray::number(m_folderFd) + "/cups.sock"),
          m_serverWas(qEnvironmentVariableIsSet("CUPS_SERVER") ? std::optional(qgetenv("CUPS_SERVER")) : std::nullopt)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (!m_folder.isValid() || m_folderFd < 0 || size_t(m_path.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, m_path.constData(), size_t(m_path.size()));
        m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::pipe2(m_stop, O_CLOEXEC) != 0)
            return;
        qputenv("CUPS_SERVER", m_path);
        cupsSetServer(nullptr);
        if (manner != Manner::Stopped) {
            if (::listen(m_listen, 4) != 0)
                return;
            m_thread = std::thread([this] {
                // A client that gave up before the start of an answer fails
                // its write rather than end the program.
                sigset_t pipe;
                sigemptyset(&pipe);
                sigaddset(&pipe, SIGPIPE);
                pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
                run();
            });
        }
        m_ready = true;
    }
    ~SocketPrintServer()
    {
        stop();
        if (m_serverWas)
            qputenv("CUPS_SERVER", *m_serverWas);
        else
            qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
        for (const int fd : {m_listen, m_stop[0], m_stop[1], m_folderFd})
            if (fd >= 0)
                ::close(fd);
    }
    SocketPrintServer(const SocketPrintServer&) = delete;
    SocketPrintServer& operator=(const SocketPrintServer&) = delete;

    bool ready() const { return m_ready; }
    // Ends the server once it has seen what the program sent so far.
    void stop()
    {
        if (!m_thread.joinable())
            return;
        const char end = 0;
        (void)!::write(m_stop[1], &end, 1);
        m_thread.join();
    }
    // The connections whose client closed them while its request was
    // unanswered: it gave up. Known once stopped.
    int gaveUp() const { return m_gaveUp; }

private:
    // Whether `fd` has something to read, or its end, before the server is
    // stopped: what came first is served first.
    bool readable(int fd) const
    {
        pollfd fds[] = {{fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        while (::poll(fds, 2, -1) < 0)
            if (errno != EINTR)
                return false;
        return fds[0].revents != 0;
    }
    void run()
    {
        while (readable(m_listen))
            if (http_t* client = httpAcceptConnection(m_listen, 1)) {
                serve(client);
                httpClose(client);
            }
    }
    void serve(http_t* client)
    {
        const int fd = httpGetFd(client);
        while (readable(fd)) {
            const IppMessage request = readRequest(client);
            if (!request)
                return; // the client closed the connection
            if (m_manner == Manner::NeverAnswers || m_manner == Manner::StopsMidAnswer) {
                if (m_manner == Manner::StopsMidAnswer)
                    startAnswer(client);
                char byte;
                if (readable(fd) && ::recv(fd, &byte, 1, 0) == 0)
                    ++m_gaveUp;
                return;
            }
            if (!answer(client, *request))
                return;
        }
    }
    static IppMessage readRequest(http_t* client)
    {
        char uri[HTTP_MAX_URI];
        if (httpReadRequest(client, uri, sizeof uri) != HTTP_STATE_POST)
            return nullptr;
        http_status_t header;
        while ((header = httpUpdate(client)) == HTTP_STATUS_CONTINUE) {}
        if (header != HTTP_STATUS_OK)
            return nullptr;
        IppMessage request(ippNew());
        for (ipp_state_t state; (state = ippRead(client, request.get())) != IPP_STATE_DATA;)
            if (state == IPP_STATE_ERROR)
                return nullptr;
        return request;
    }
    bool answer(http_t* client, ipp_t& request) const
    {
        httpClearFields(client);
        const http_status_t error = m_manner == Manner::Forbids                                  ? HTTP_STATUS_FORBIDDEN
                                    : ippGetOperation(&request) == IPP_OP_GET_PRINTER_ATTRIBUTES ? m_errors.question
                                                                                                 : m_errors.job;
        if (error != HTTP_STATUS_OK) {
            httpSetField(client, HTTP_FIELD_CONTENT_LENGTH, "0");
            return httpWriteResponse(client, error) == 0;
        }
        const IppMessage response(ippNewResponse(&request));
        if (ippGetOperation(&request) == IPP_OP_GET_PRINTER_ATTRIBUTES)
            describeQueue(request, *response);
        else
            setStatus(*response, m_job.status, m_job.message);
        httpSetField(client, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        httpSetLength(client, ippLength(response.get()));
        if (httpWriteResponse(client, HTTP_STATUS_OK) != 0)
            return false;
        for (ipp_state_t state; (state = ippWrite(client, response.get())) != IPP_STATE_DATA;)
            if (state == IPP_STATE_ERROR)
                return false;
        return httpFlushWrite(client) >= 0;
    }
    // An answer whose header promises more than the two bytes that follow.
    static void startAnswer(http_t* client)
    {
        httpClearFields(client);
        httpSetField(client, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        httpSetLength(client, 100);
        if (httpWriteResponse(client, HTTP_STATUS_OK) == 0 && httpWrite2(client, "\2\0", 2) == 2)
            httpFlushWrite(client);
    }
    void describeQueue(ipp_t& request, ipp_t& response) const
    {
        ipp_attribute_t* uri = ippFindAttribute(&request, "printer-uri", IPP_TAG_URI);
        const std::string_view path = uri ? ippGetString(uri, 0, nullptr) : "";
        const std::string_view folder = "/printers/";
        const size_t at = path.find(folder);
        const auto queue =
            at == path.npos ? m_queues.end() : m_queues.find(std::string(path.substr(at + folder.size())));
        if (queue == m_queues.end()) {
            setStatus(response, IPP_STATUS_ERROR_NOT_FOUND, "The printer or class does not exist.");
            return;
        }
        ippAddBoolean(&response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", queue->second.accepting);
        if (*queue->second.message)
            ippAddString(&response, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-state-message", nullptr,
                         queue->second.message);
    }
    static void setStatus(ipp_t& response, ipp_status_t status, const char* message)
    {
        ippSetStatusCode(&response, status);
        if (*message)
            ippAddString(&response, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr, message);
    }

    const Manner m_manner;
    const HeldQueues m_queues;
    const JobAnswer m_job;
    const HttpErrors m_errors;
    QTemporaryDir m_folder;
    const int m_folderFd;
    const QByteArray m_path;
    const std::optional<QByteArray> m_serverWas;
    int m_listen = -1;
    int m_stop[2] = {-1, -1};
    bool m_ready = false;
    int m_gaveUp = 0;
    std::thread m_thread;
};

// Sends a job to `queue` with the client library on this thread, as Qt's
// engine does: the library keeps the server's answer.
void sendJob(const QString& queue)
{
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1, 30000, nullptr);
    ASSERT_NE(http, nullptr) << cupsLastErrorString();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippDelete(cupsDoRequest(http, request, "/"));
    httpClose(http);
}

using Manner = SocketPrintServer::Manner;

// Long enough for any answer the test's server gives, however busy the
// machine; and a bound that only a server that does not answer reaches,
// beyond the library's own wait for the go-ahead (the question is sent only
// while that is left).
constexpr int kNoHurry = 10 * 60 * 1000;
constexpr int kSoon = platform::CupsPrintServer::kGoAheadMsec + 300;

} // namespace

// A server that takes the question and never answers, or stops in the middle
// of its answer, is given up on at the program's bound (short here), and the
// connection closed: the server could not be reached. So is a server that is
// not running.
TEST(CupsPrintServer, AServerThatDoesNotAnswerInTimeCannotBeReached)
{
    const struct {
        const char* name;
        Manner manner;
        int gaveUp;
    } cases[] = {
        {"a server that never answers", Manner::NeverAnswers, 1},
        // The library reads an answer's body with no limit of its own.
        {"a server that stops in the middle of its answer", Manner::StopsMidAnswer, 1},
        {"a server stopped", Manner::Stopped, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SocketPrintServer server(c.manner);
        ASSERT_TRUE(server.ready());
        platform::CupsPrintServer printServer(kSoon);
        EXPECT_EQ(printServer.queueRefusal(QStringLiteral("Office")), PrintRefusal::unreachable());
        server.stop();
        EXPECT_EQ(server.gaveUp(), c.gaveUp);
    }
}

// The server's answers before the job and after it, as the program reads
// them. Before: a queue that does not accept jobs refuses the job with the
// server's reason; one the server does not hold, and a question it will not
// take from the program, leave it to the job. After the job, sent with the
// library as Qt's engine sends it, the job's answer is read before the
// server is asked again: a job refused by a queue still there is refused
// with the server's reason, a queue not held before the job nor after it no
// longer exists, and a server that forbade the question and the job
// refused it.
TEST(CupsPrintServer, TheServersAnswersBeforeTheJobAndAfterItAreRead)
{
    const struct {
        const char* name;
        Manner manner;
        HeldQueues queues;
        QString queue;
        std::optional<PrintRefusal> before;
        JobAnswer job; // sent where nothing was told before
        std::optional<PrintRefusal> after;
    } cases[] = {
        {"a job taken", Manner::Answers, {{"Office", {true, ""}}}, "Office", std::nullopt, {}, std::nullopt},
        {"a job refused by a queue still there, which accepted it before",
         Manner::Answers,
         {{"Office", {true, "Warming up"}}},
         "Office",
         std::nullopt,
         {IPP_STATUS_ERROR_NOT_POSSIBLE, "Printer is offline"},
         PrintRefusal::refused("Printer is offline")},
        {"a queue that does not accept jobs",
         Manner::Answers,
         {{"Office", {false, "Out of toner"}}},
         "Office",
         PrintRefusal::refused("Out of toner"),
         {},
         std::nullopt},
        {"an instance of a queue that does not accept jobs",
         Manner::Answers,
         {{"Office", {false, "Out of toner"}}},
         "Office/draft",
         PrintRefusal::refused("Out of toner"),
         {},
         std::nullopt},
        // The library makes a driverless printer's queue as it sends the job.
        {"a job taken by a queue not held before it",
         Manner::Answers,
         {{"Office 3", {false, "Out of toner"}}},
         "Office",
         std::nullopt,
         {},
         std::nullopt},
        {"a queue not held before the job nor after it",
         Manner::Answers,
         {},
         "Office",
         std::nullopt,
         {IPP_STATUS_ERROR_NOT_FOUND, "The printer or class does not exist."},
         PrintRefusal::noSuchQueue()},
        {"a server that forbids the question and the job",
         Manner::Forbids,
         {},
         "Office",
         std::nullopt,
         {},
         PrintRefusal::refused(QString::fromUtf8(httpStatus(HTTP_STATUS_FORBIDDEN)))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SocketPrintServer server(c.manner, c.queues, c.job);
        ASSERT_TRUE(server.ready());
        platform::CupsPrintServer printServer(kNoHurry);
        EXPECT_EQ(printServer.queueRefusal(c.queue), c.before);
        if (c.before)
            continue;
        sendJob(c.queue);
        EXPECT_EQ(printServer.jobRefusal(c.queue), c.after);
    }
}

// A server's own error over HTTP (500, 503) to the question before the job is
// an answer: the server was reached, and it gives no verdict on the queue.
// The job is sent, and its own answer decides: taken, nothing is told; failed
// the same way, the server is asked again, answers so again, and the job
// failed with the server's reason, never as a server out of reach.
TEST(CupsPrintServer, AServersOwnErrorOverHttpBeforeTheJobLeavesItToTheJob)
{
    const struct {
        const char* name;
        HttpErrors errors;
        std::optional<PrintRefusal> after;
    } cases[] = {
        {"500 to the question, the job taken", {HTTP_STATUS_SERVER_ERROR, HTTP_STATUS_OK}, std::nullopt},
        {"503 to the question, the job taken", {HTTP_STATUS_SERVICE_UNAVAILABLE, HTTP_STATUS_OK}, std::nullopt},
        {"500 to the question and the job",
         {HTTP_STATUS_SERVER_ERROR, HTTP_STATUS_SERVER_ERROR},
         PrintRefusal::refused(QString::fromUtf8(httpStatus(HTTP_STATUS_SERVER_ERROR)))},
        {"503 to the question and the job",
         {HTTP_STATUS_SERVICE_UNAVAILABLE, HTTP_STATUS_SERVICE_UNAVAILABLE},
         PrintRefusal::refused(QString::fromUtf8(httpStatus(HTTP_STATUS_SERVICE_UNAVAILABLE)))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SocketPrintServer server(Manner::Answers, {{"Office", {true, ""}}}, {}, c.errors);
        ASSERT_TRUE(server.ready());
        platform::CupsPrintServer printServer(kNoHurry);
        EXPECT_EQ(printServer.queueRefusal(QStringLiteral("Office")), std::nullopt) << "the job goes";
        sendJob(QStringLiteral("Office"));
        EXPECT_EQ(printServer.jobRefusal(QStringLiteral("Office")), c.after);
    }
}

namespace {

// The bound the program states: about 5 seconds for each question to the
// print server, the connection included.
constexpr int64_t kStatedBound = 5000;

// Each wait a question asks of the client library, as the program computes
// it from the question's deadline on its clock, here a stepped one: a wait
// asked runs out in full on that clock (the server never lets it end
// sooner), while the library is given a short one in fact, which the server
// lets end no sooner either. The connection takes `connectTakes` of its
// wait on the clock.
class RecordedWaits : public platform::QuestionWaits {
public:
    enum class Kind { Connect, GoAhead, Slice };
    struct Wait {
        Kind kind;
        int64_t at; // on the clock, from the question's start
        int msec;
    };
    RecordedWaits(SteppedClock& clock, std::optional<int64_t> connectTakes)
        : m_clock(clock), m_connectTakes(connectTakes)
    {
    }
    int connecting(int msec) override
    {
        asked.push_back({Kind::Connect, m_clock.waited(), msec});
        m_clock.sleep(m_connectTakes.value_or(msec));
        return 20;
    }
    void awaitingGoAhead(int msec) override
    {
        asked.push_back({Kind::GoAhead, m_clock.waited(), msec});
        m_clock.sleep(msec);
    }
    int waiting(int msec) override
    {
        asked.push_back({Kind::Slice, m_clock.waited(), msec});
        m_clock.sleep(msec);
        return 1;
    }
    std::vector<Wait> asked;

private:
    SteppedClock& m_clock;
    std::optional<int64_t> m_connectTakes; // nothing: all of its wait
};

// A print server on the loopback address (127.0.0.1 only) that never lets a
// connection finish: its accept queue is full, filled by connections it
// never accepts, so a new one waits for the whole of its time. The client
// library on the test's thread is pointed at it while it lives.
class FullListener {
public:
    FullListener()
        : m_serverWas(qEnvironmentVariableIsSet("CUPS_SERVER") ? std::optional(qgetenv("CUPS_SERVER")) : std::nullopt)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A backlog of none holds one connection, and drops any more.
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listen, 0) != 0
            || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        // The first fills the queue at once; the others, left to finish by
        // themselves, are there should the system's queue hold more.
        for (int k = 0; k < 4; ++k) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (k > 0 ? SOCK_NONBLOCK : 0), 0);
            if (filler < 0)
                return;
            m_fillers.push_back(filler);
            if (::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
                && (k == 0 || errno != EINPROGRESS))
                return;
        }
        qputenv("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(ntohs(address.sin_port)));
        cupsSetServer(nullptr);
        m_ready = true;
    }
    ~FullListener()
    {
        if (m_serverWas)
            qputenv("CUPS_SERVER", *m_serverWas);
        else
            qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
        for (const int fd : m_fillers)
            ::close(fd);
        if (m_listen >= 0)
            ::close(m_listen);
    }
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;
    bool ready() const { return m_ready; }

private:
    const std::optional<QByteArray> m_serverWas;
    int m_listen = -1;
    std::vector<int> m_fillers;
    bool m_ready = false;
};

} // namespace

// Each wait the program asks of the library for a question, the connection's,
// the library's own for the server's go-ahead and every slice of a wait on
// the server's answer, ends within the stated bound of the question's start,
// on the program's clock, and together they reach it: a connection that
// never finishes (a loopback server whose accept queue is full) waits what is
// left of the bound, no more; a server that takes the question and never
// answers, or stops in the middle of its answer, is waited on until the
// bound, the last slice cut to what is left; a connection made too late for
// the library's wait for the go-ahead (a second, as stated) sends no
// question. Each server could not be reached.
TEST(CupsPrintServer, EveryWaitOfAQuestionEndsWithinTheStatedBound)
{
    using Kind = RecordedWaits::Kind;
    const struct {
        const char* name;
        std::optional<Manner> manner; // nothing: the full loopback server
        std::optional<int64_t> connectTakes;
        bool sent; // whether the question was sent
    } cases[] = {
        {"a server that never answers", Manner::NeverAnswers, 130, true},
        {"a server that stops in the middle of its answer", Manner::StopsMidAnswer, 130, true},
        {"a connection made too late for the go-ahead", Manner::NeverAnswers, 4500, false},
        // Sent only while more than the library's second for the go-ahead
        // is left.
        {"a connection that leaves a second and a millisecond", Manner::NeverAnswers, 3999, true},
        {"a connection that leaves a second exactly", Manner::NeverAnswers, 4000, false},
        // Last: a machine without a loopback address skips it alone.
        {"a connection that never finishes", std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<SocketPrintServer> socketServer;
        std::optional<FullListener> fullServer;
        if (c.manner) {
            socketServer.emplace(*c.manner);
            ASSERT_TRUE(socketServer->ready());
        } else {
            fullServer.emplace();
            if (!fullServer->ready())
                GTEST_SKIP() << "no loopback address to listen on: " << std::strerror(errno);
        }
        SteppedClock clock;
        RecordedWaits waits(clock, c.connectTakes);
        platform::CupsPrintServer printServer(waits);
        EXPECT_EQ(printServer.queueRefusal(QStringLiteral("Office")), PrintRefusal::unreachable());
        if (socketServer) {
            socketServer->stop();
            EXPECT_EQ(socketServer->gaveUp(), c.sent ? 1 : 0);
        }
        ASSERT_FALSE(waits.asked.empty());
        EXPECT_EQ(waits.asked.front().kind, Kind::Connect);
        EXPECT_EQ(waits.asked.front().at, 0);
        EXPECT_EQ(waits.asked.front().msec, kStatedBound) << "the connection waits what is left of the bound";
        int64_t reached = 0;
        for (size_t k = 0; k < waits.asked.size(); ++k) {
            const RecordedWaits::Wait& wait = waits.asked[k];
            SCOPED_TRACE(testing::Message() << "wait " << k << " asked at " << wait.at << " for " << wait.msec);
            EXPECT_EQ(wait.kind == Kind::Connect, k == 0);
            EXPECT_EQ(wait.kind == Kind::GoAhead, k == 1 && c.sent);
            EXPECT_GT(wait.msec, 0);
            EXPECT_LE(wait.at + wait.msec, kStatedBound);
            reached = std::max(reached, wait.at + wait.msec);
        }
        EXPECT_EQ(reached, kStatedBound) << "the waits reach the bound";
        EXPECT_LE(clock.waited(), kStatedBound);
        EXPECT_EQ(waits.asked.size() > 2, c.sent) << "slices only after a question sent";
    }
}
