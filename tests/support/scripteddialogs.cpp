#include "scripteddialogs.h"

#include <gtest/gtest.h>

ScriptedDialogs::~ScriptedDialogs() = default;

Answer ScriptedDialogs::showMessage(const MessageRequest& request) {
    messages_.push_back(request);
    if (whileMessageShown)
        whileMessageShown(request);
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
    if (inputAnswers_.empty()) {
        ADD_FAILURE() << "Unexpected input box: \"" << request.prompt.toStdString() << "\"";
        return std::nullopt;
    }
    auto answer = inputAnswers_.front();
    inputAnswers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::openFile(const OpenFileRequest& request) {
    openFiles_.push_back(request);
    if (fileAnswers_.empty()) {
        ADD_FAILURE() << "Unexpected open-file dialog: \"" << request.title.toStdString() << "\"";
        return std::nullopt;
    }
    auto answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
}

void ScriptedDialogs::verify() {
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
    inputs_.clear();
    openFiles_.clear();
}
