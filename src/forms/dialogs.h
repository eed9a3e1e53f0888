#pragma once

#include <QString>

#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

// Modal dialogs: message boxes, the input box and the open-file dialog. Windows never call
// QMessageBox or QFileDialog themselves; tests answer these in advance.
enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString title; // empty: the product name
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    bool systemModal = false; // no desktop here blocks other programs: every box blocks ours
};

struct InputRequest {
    QString prompt;
    QString title; // empty: the product name
    QString defaultText;
};

struct OpenFileRequest {
    QString title;
    QString filter;   // one entry, "Description|pattern"
    QString fileName; // what the name field opens with
};

inline const QString productName = QStringLiteral("Kestrune");

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A box without a title of its own bears the product name.
    Answer message(MessageRequest request);
    Answer message(const QString& text, const QString& title = {},
                   MessageButtons buttons = MessageButtons::Ok,
                   MessageIcon icon = MessageIcon::None);
    // The typed text, or nothing when the user cancels.
    std::optional<QString> input(InputRequest request);
    // The chosen file's full path, or nothing when the user cancels.
    virtual std::optional<QString> openFile(const OpenFileRequest& request) = 0;

protected:
    virtual Answer showMessage(const MessageRequest& request) = 0;
    virtual std::optional<QString> showInput(const InputRequest& request) = 0;
};

// "Description|pattern" as a Qt name filter, "Description (pattern)", the pattern trimmed; a
// description that ends in "(pattern)" already is taken as it is.
QString toQtNameFilter(const QString& filter);

// The real message box for a request, not shown yet. It is at least as wide as its title needs
// beside the icon and buttons of a window manager's title bar, so that the title is not cut.
std::unique_ptr<QMessageBox> buildMessageBox(const MessageRequest& request, QWidget* parent);

// The real dialogs, over the window that is active at the time.
class QtDialogs final : public Dialogs {
public:
    std::optional<QString> openFile(const OpenFileRequest& request) override;

protected:
    Answer showMessage(const MessageRequest& request) override;
    std::optional<QString> showInput(const InputRequest& request) override;
};
