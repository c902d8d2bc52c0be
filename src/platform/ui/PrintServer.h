#pragma once
// The print server behind the printer dialog's queues, asked through the
// CUPS client library, the one Qt's print support sends its jobs with.

#include <QString>
#include <functional>
#include <optional>

namespace platform {

// A question to the print server about a queue, as the client library
// answered it.
struct QueueQuestion {
    QString queue;         // the queue asked about
    bool answered = false; // whether an answer came back at all
    int status = 0;        // the library's status after it
};

// Why the server refused, or could not take, the job just sent to `queue`,
// from the question asked about the queue before it and the client
// library's status and message after the job (`said`). The library keeps
// only the answer to its last request: it is the job's only where the
// server answered the question about the same queue successfully, so that
// nothing asked since (the job at most) left it; otherwise nothing is told.
// `reachable` tells whether the server can be reached now; it is asked only
// of a job that failed.
std::optional<QString> jobRefusalAfter(const std::optional<QueueQuestion>& question, const QString& queue, int status,
                                       const QString& said, const std::function<bool()>& reachable);

class CupsPrintServer {
public:
    // Why `queue` takes no job now: the server's message about a queue that
    // does not accept jobs. Nothing when it accepts them, or when the server
    // cannot tell (not running, or a queue it does not hold): the job then
    // fails or not on its own.
    std::optional<QString> queueRefusal(const QString& queue);
    // Why the server refused, or could not take, the job just sent to
    // `queue` (jobRefusalAfter): its answer to the job's request, which Qt's
    // engine does not pass on. Told only right after queueRefusal asked
    // about the same queue and the server answered it.
    std::optional<QString> jobRefusal(const QString& queue);

private:
    std::optional<QueueQuestion> m_question; // the last question, until the job's check
};

} // namespace platform
