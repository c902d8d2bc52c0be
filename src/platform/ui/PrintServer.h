#pragma once
// The print server behind the printer dialog's queues, asked through the
// CUPS client library, the one Qt's print support sends its jobs with.

#include <QString>
#include <optional>

namespace platform {

class CupsPrintServer {
public:
    // Why `queue` takes no job now: the server's message about a queue that
    // does not accept jobs. Nothing when it accepts them, or when the server
    // cannot tell (not running, or a queue it does not hold): the job then
    // fails or not on its own.
    std::optional<QString> queueRefusal(const QString& queue);
    // Why the server refused, or could not take, the job just sent to
    // `queue`: its answer to the job's request, which Qt's engine does not
    // pass on. Told only right after queueRefusal asked about the same
    // queue, with nothing asked of the server between but the job:
    // otherwise nothing.
    std::optional<QString> jobRefusal(const QString& queue);

private:
    QString m_asked;         // the queue last asked about
    bool m_answered = false; // whether the server answered that question
};

} // namespace platform
