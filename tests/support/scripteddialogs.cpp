/*
 * Plays the user's part in dialogs from queues filled beforehand. Each request is recorded, then
 * answered from the front of the queue for its kind, and an unexpected one fails the test but
 * still gets a reply, so the code under test can continue. verify() reports what is left over and
 * resets the script.
 */
#include "scripteddialogs.h"

#include <gtest/gtest.h>

ScriptedDialogs::~ScriptedDialogs() = default;

namespace {

// The next queued answer, or no text when the test queued none (which fails it).
std::optional<QString> takeAnswer(std::deque<std::optional<QString>>& answers, const char* what,
                                  const QString& name) {
    if (answers.empty()) {
        ADD_FAILURE() << "Unexpected " << what << ": \"" << name.toStdString() << "\"";
        return std::nullopt;
    }
    // A queued answer may itself hold no text; it is returned like the fallback above, but without
    // failing the test.
    std::optional<QString> answer;
    answer.swap(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace

Answer ScriptedDialogs::showMessage(const MessageRequest& request) {
    messages_.push_back(request);
    // The request is already recorded and its answer not yet chosen, so this callback can still
    // take the box or queue the answer for it.
    if (whileMessageShown)
        whileMessageShown(request);
    // Plain OK boxes use up queued answers too: with one answer queued, an OK box followed by a
    // question leaves the question unanswered, which fails and returns Cancel.
    if (!messageAnswers_.empty()) {
        const Answer answer = messageAnswers_.front();
        messageAnswers_.pop_front();
        return answer;
    }
    if (request.buttons != MessageButtons::Ok)
        ADD_FAILURE() << "Unexpected question: \"" << request.text.toStdString() << "\" (\""
                      << request.title.toStdString() << "\")";
    return request.buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
}

std::optional<QString> ScriptedDialogs::showInput(const InputRequest& request) {
    inputs_.push_back(request);
    return takeAnswer(inputAnswers_, "input box", request.prompt);
}

std::optional<QString> ScriptedDialogs::openFile(const OpenFileRequest& request) {
    openFiles_.push_back(request);
    return takeAnswer(fileAnswers_, "open-file dialog", request.title);
}

void ScriptedDialogs::verify() {
    // Emptying the list while reporting keeps a second call from reporting the same boxes again.
    for (const auto& box : std::exchange(messages_, {}))
        ADD_FAILURE() << "Message box nobody expected: \"" << box.text.toStdString() << "\" (\""
                      << box.title.toStdString() << "\")";
    if (!messageAnswers_.empty())
        ADD_FAILURE() << messageAnswers_.size() << " message answer(s) never used";
    if (!inputAnswers_.empty())
        ADD_FAILURE() << inputAnswers_.size() << " input answer(s) never used";
    if (!fileAnswers_.empty())
        ADD_FAILURE() << fileAnswers_.size() << " open-file answer(s) never used";
    messageAnswers_.clear();
    inputAnswers_.clear();
    fileAnswers_.clear();
    // Input and open-file requests that were not taken are dropped without a failure.
    inputs_.clear();
    openFiles_.clear();
}
