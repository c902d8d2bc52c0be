// What the program reads in the print server's answers, as the client
// library gives them, before a job and after it: a queue that takes jobs or
// not, one the server does not hold, a server out of reach; and a question
// the server did not answer successfully never lends its error to the job.
#include "QStringPrinter.h"

#include "platform/ui/PrintServer.h"

#include <cups/ipp.h>
#include <gtest/gtest.h>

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

TEST(PrintServer, AJobsFailureIsToldFromTheStatusAfterItWhereTheQuestionBeforeCannotHaveLeftIt)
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
        // A question that failed leaves its own error, which a job Qt's
        // engine never sent would not replace.
        {"a question refused over HTTP", QueueQuestion{queue, {false, IPP_STATUS_ERROR_NOT_AUTHENTICATED, {}, {}}},
         IPP_STATUS_ERROR_NOT_AUTHENTICATED, "Unauthorized", kAccepting, std::nullopt, false},
        {"a question refused over HTTP, the job refused",
         QueueQuestion{queue, {false, IPP_STATUS_ERROR_FORBIDDEN, {}, {}}}, IPP_STATUS_ERROR_NOT_POSSIBLE,
         "Printer is offline", kAccepting, PrintRefusal::refused("Printer is offline"), true},
        {"a question the server failed", QueueQuestion{queue, {true, IPP_STATUS_ERROR_INTERNAL, {}, {}}},
         IPP_STATUS_ERROR_INTERNAL, "Internal Server Error", kAccepting, std::nullopt, false},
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
