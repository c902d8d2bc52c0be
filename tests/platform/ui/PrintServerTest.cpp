// What the program tells of a job a print server refused, from the answers
// the client library kept: a question the server did not answer
// successfully never lends its error to the job.
#include "QStringPrinter.h"

#include "platform/ui/PrintServer.h"

#include <cups/ipp.h>
#include <gtest/gtest.h>

TEST(PrintServer, AJobsRefusalIsToldOnlyAfterAQuestionTheServerAnsweredAboutTheSameQueue)
{
    using platform::QueueQuestion;
    const QString queue = QStringLiteral("Office 2");
    const QueueQuestion answered{queue, true, IPP_STATUS_OK};
    const struct {
        const char* name;
        std::optional<QueueQuestion> question;
        int status; // the library's after the job
        QString said;
        bool reachable;
        std::optional<QString> told;
        bool probed; // whether the server's reach was tried
    } cases[] = {
        {"a job taken", answered, IPP_STATUS_OK, "successful-ok", true, std::nullopt, false},
        {"a job refused", answered, IPP_STATUS_ERROR_FORBIDDEN, " Forbidden ", true, QStringLiteral("Forbidden"), true},
        {"a server stopped since the question", answered, IPP_STATUS_ERROR_INTERNAL, "No such file or directory", false,
         QStringLiteral("the print server could not be reached (No such file or directory)"), true},
        {"no question", std::nullopt, IPP_STATUS_ERROR_FORBIDDEN, "Forbidden", true, std::nullopt, false},
        {"a question about another queue", QueueQuestion{"Office 3", true, IPP_STATUS_OK}, IPP_STATUS_ERROR_FORBIDDEN,
         "Forbidden", true, std::nullopt, false},
        // The library's error is still the question's where no job was sent.
        {"a question no server answered", QueueQuestion{queue, false, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE},
         IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "Bad file descriptor", false, std::nullopt, false},
        {"a question refused over HTTP", QueueQuestion{queue, false, IPP_STATUS_ERROR_NOT_AUTHORIZED},
         IPP_STATUS_ERROR_NOT_AUTHORIZED, "Unauthorized", true, std::nullopt, false},
        {"a question about a queue the server does not hold", QueueQuestion{queue, true, IPP_STATUS_ERROR_NOT_FOUND},
         IPP_STATUS_ERROR_NOT_FOUND, "The printer or class does not exist.", true, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int probes = 0;
        const std::optional<QString> told = platform::jobRefusalAfter(c.question, queue, c.status, c.said, [&] {
            ++probes;
            return c.reachable;
        });
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(probes > 0, c.probed);
    }
}
