#pragma once
// The print server behind the printer dialog's queues, asked through the
// CUPS client library, the one Qt's print support sends its jobs with.

#include "platform/PrintRefusal.h"

#include <QString>
#include <functional>
#include <optional>

namespace platform {

// The print server's answer to a question about a queue, as the client
// library gave it.
struct QueueReply {
    bool answered = false;         // whether an answer came back at all
    int status = 0;                // the library's status after it
    std::optional<bool> accepting; // whether the queue accepts jobs, when told
    QString message;               // the queue's state message, if any
    // The HTTP status of an answer that refused the question (400 and up:
    // a server error, a password wanted), which the library's status does
    // not always tell from no answer at all; 0 when none came back.
    int httpRefusal = 0;
};

// A question asked about a queue before a job, and the reply.
struct QueueQuestion {
    QString queue; // the queue asked about
    QueueReply reply;
};

// Why the queue asked about takes no job now, from the server's reply: a
// refusal, with the server's message, of a queue that does not accept jobs;
// a server that could not be reached when no answer came back. Nothing when
// the queue takes jobs, and nothing when the server cannot tell: a queue it
// does not hold (the client library makes a driverless printer's queue only
// as the job is sent), an error of its own (over IPP, or over HTTP such as
// 500 or 503: it answered, so it was reached), or a question it refused to
// take from the program (it wants a password, which the job may give): the
// job is then sent, and the reply after it tells (jobRefusalAfter).
std::optional<PrintRefusal> queueRefusalOf(const QueueReply& reply);

// Why the server refused, or could not take, the job just sent to `queue`,
// from the question asked about the queue before it and the client
// library's status and message after the job (`said`). Asked once Qt's
// engine has sent the job with the library, which keeps only the answer to
// its last request: the status is the job's, even where the question failed
// the same way. Nothing is told of a job taken, nor after a question about
// another queue or one whose reply refused the job (none was sent). Of a
// job that failed, `askAgain` asks the server about the queue now: a server
// that does not answer could not be reached, a queue it does not hold no
// longer exists, else the server refused the job.
std::optional<PrintRefusal> jobRefusalAfter(const std::optional<QueueQuestion>& question, const QString& queue,
                                            int status, const QString& said,
                                            const std::function<QueueReply()>& askAgain);

// The waits one question asks of the client library, each no longer than
// what is left of the question's bound on the program's clock
// (platform/Clock.h): the connection's, the library's own wait for the
// server's go-ahead once the question is sent, and each slice of a wait on
// the server, after which the library asks whether to go on. The library is
// given, in milliseconds, what connecting and waiting return: the program's
// own give each as asked; a test's records them and moves its own clock.
class QuestionWaits {
public:
    virtual ~QuestionWaits() = default;
    virtual int connecting(int msec) { return msec; }
    // Told as the question is sent: the library then waits up to `msec` for
    // the go-ahead, a wait of its own that no slice cuts.
    virtual void awaitingGoAhead(int msec) { (void)msec; }
    virtual int waiting(int msec) { return msec; }
};

class CupsPrintServer {
public:
    // `questionMsec`: how long it waits for the server's answer to one
    // question, connection included (kQuestionMsec; a test gives its own),
    // through `waits`.
    explicit CupsPrintServer(int questionMsec = kQuestionMsec);
    explicit CupsPrintServer(QuestionWaits& waits, int questionMsec = kQuestionMsec)
        : m_waits(waits), m_questionMsec(questionMsec)
    {
    }

    // Why `queue` takes no job now (queueRefusalOf).
    std::optional<PrintRefusal> queueRefusal(const QString& queue);
    // Why the server refused, or could not take, the job just sent to
    // `queue` (jobRefusalAfter): its answer to the job's request, which Qt's
    // engine does not pass on. Told only right after queueRefusal asked
    // about the same queue.
    std::optional<PrintRefusal> jobRefusal(const QString& queue);

    // About the longest the program waits for the server's answer to one
    // question, connection included.
    static constexpr int kQuestionMsec = 5000;
    // The longest slice of a wait on the server: how late the program looks
    // at its clock again.
    static constexpr int kSliceMsec = 250;
    // How long the library waits, after sending a question, for the server's
    // go-ahead ("100 Continue"), whatever the slices.
    static constexpr int kGoAheadMsec = 1000;

private:
    QuestionWaits& m_waits;
    int m_questionMsec;
    std::optional<QueueQuestion> m_question; // the last question, until the job's check
};

} // namespace platform
