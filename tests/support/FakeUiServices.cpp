#include "FakeUiServices.h"

#include "FatalFailures.h"

using namespace platform;

FakeUiServices::FakeUiServices() : m_previous(installUi(this)) {}

FakeUiServices::~FakeUiServices() { installUi(m_previous); }

std::vector<QString> FakeUiServices::texts() const
{
    std::vector<QString> out;
    for (const auto& m : messages)
        out.push_back(m.text);
    return out;
}

MsgResult FakeUiServices::messageBox(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon)
{
    messages.push_back({text, caption, buttons, icon});
    // Called back from the program's code: a fatal failure in it must not
    // throw through there (FatalFailures.h), and after one it is not called.
    if (onMessage && !fatalfailures::stopping())
        fatalfailures::calledBack([&] { onMessage(messages.back()); });
    // A box with only OK takes no scripted answer: with answers {No}, an OK box then a Yes/No box
    // return OK, then No.
    if (buttons == MsgButtons::OK)
        return MsgResult::OK;
    if (!answers.empty()) {
        const MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    // With the queue empty, OKCancel gives OK and any other choice gives Yes.
    return buttons == MsgButtons::OKCancel ? MsgResult::OK : MsgResult::Yes;
}

std::optional<QString> FakeUiServices::nextFileAnswer()
{
    if (fileAnswers.empty())
        return std::nullopt;
    // A nullopt entry is a scripted cancel and is used up like a path; the path is copied before
    // pop_front, which leaves `next` dangling.
    const std::optional<QString>& next = fileAnswers.front();
    const bool chosen = next.has_value();
    const QString path = next.value_or(QString());
    fileAnswers.pop_front();
    return chosen ? std::optional<QString>(path) : std::nullopt;
}

std::optional<QString> FakeUiServices::openFileName(const FileDialogRequest& request)
{
    openRequests.push_back(request);
    return nextFileAnswer();
}

std::optional<QString> FakeUiServices::saveFileName(const FileDialogRequest& request)
{
    saveRequests.push_back(request);
    return nextFileAnswer();
}

QString FakeUiServices::printTarget() const
{
    // A print to a queue, or to a printer of the fake's own, goes to a file
    // only when told one.
    if (!printToFile)
        return QString();
    if (!printFile.isEmpty())
        return printFile;
    // A printer of the fake's own writes no file unless printFile is set.
    if (printServerOptions.has_value())
        return QString();
    if (!m_printDir)
        m_printDir = std::make_unique<QTemporaryDir>();
    return m_printDir->filePath(QStringLiteral("print.pdf"));
}

platform::UiDialogs* FakeUiServices::dialogs()
{
    // Made once, at the first call; stays null without a makeDialogs hook.
    if (!m_dialogs && makeDialogs)
        m_dialogs = makeDialogs(*this);
    return m_dialogs.get();
}

void FakeUiServices::setPointer(Pointer pointer) { pointers.push_back(pointer); }

void FakeUiServices::showHelp(const QString& helpFile, const QString& topic) { helps.push_back({helpFile, topic}); }

void FakeUiServices::endApplication(int code)
{
    ended = true;
    exitCode = code;
}
