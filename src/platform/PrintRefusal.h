#pragma once
// Why a print server did not take a job sent, or about to be sent, to a
// printer queue: the server refused it with a reason, it holds no such
// queue, or it could not be reached. The print server's answers are the
// widget side's (UiDialogs); this is what they tell, so that the tests'
// scripted services can give it too.

#include <QString>

namespace platform {

struct PrintRefusal {
    enum class Kind { Refused, NoSuchQueue, Unreachable };
    Kind kind = Kind::Refused;
    QString reason; // the server's reason for a refusal, if it gave one

    static PrintRefusal refused(const QString& reason) { return {Kind::Refused, reason}; }
    static PrintRefusal noSuchQueue() { return {Kind::NoSuchQueue, {}}; }
    static PrintRefusal unreachable() { return {Kind::Unreachable, {}}; }
    friend bool operator==(const PrintRefusal&, const PrintRefusal&) = default;
};

} // namespace platform
