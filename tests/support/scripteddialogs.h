#pragma once

#include "forms/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Dialogs answered in advance by the test. Every box is recorded; a box with a choice, an input
// box or an open-file dialog that nobody queued an answer for fails the test. A plain OK box is
// answered OK, but the test must take it (takeMessages) or it fails at the end of the test.
class ScriptedDialogs final : public Dialogs {
public:
    ~ScriptedDialogs() override;

    void answerMessage(Answer answer) { messageAnswers_.push_back(answer); }
    void answerInput(std::optional<QString> text) { inputAnswers_.push_back(std::move(text)); }
    void answerOpenFile(std::optional<QString> path) { fileAnswers_.push_back(std::move(path)); }

    // Called while a box is up, before it is answered: lets a test look at the windows then.
    std::function<void(const MessageRequest&)> whileMessageShown;

    // The boxes shown since the last call, in order; taking them marks them as expected.
    std::vector<MessageRequest> takeMessages() { return std::exchange(messages_, {}); }
    std::vector<InputRequest> takeInputs() { return std::exchange(inputs_, {}); }
    std::vector<OpenFileRequest> takeOpenFiles() { return std::exchange(openFiles_, {}); }

    // Fails the test for boxes nobody took and answers nobody used.
    void verify();

    std::optional<QString> openFile(const OpenFileRequest& request) override;

protected:
    Answer showMessage(const MessageRequest& request) override;
    std::optional<QString> showInput(const InputRequest& request) override;

private:
    std::vector<MessageRequest> messages_;
    std::vector<InputRequest> inputs_;
    std::vector<OpenFileRequest> openFiles_;
    std::deque<Answer> messageAnswers_;
    std::deque<std::optional<QString>> inputAnswers_;
    std::deque<std::optional<QString>> fileAnswers_;
};
