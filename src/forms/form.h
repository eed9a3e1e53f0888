#pragma once

#include "platform/processstarter.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class Forms;
class QLineEdit;
struct Services;

// Gives a control its name, the one tests and the registry know it by, and returns it.
template <class T> T* named(T* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Lets `box` take text of any length, beyond Qt's default limit of 32,767 characters; returns it.
QLineEdit* takeAnyLength(QLineEdit* box);

// Makes `box` at least as wide as it must be to show `text` whole, at its font and in this
// desktop's style; its layout then gives it that room.
void widenToShow(QLineEdit* box, const QString& text);

// A window of the program: a top-level widget that the registry (Forms) loads and unloads.
//
// The constructor builds the design state; load() is the window's load behaviour, run by the
// registry right after construction; unloaded() runs when the window is unloaded, whichever way.
// The desktop's keyboard rules are built in: Enter clicks the focused button or else the
// default button, Escape clicks the cancel button where there is one. The close box unloads.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(Forms& forms);
    ~Form() override;

    virtual void load() {}
    virtual void unloaded() {}

    Forms& forms() const { return forms_; }
    Services& services() const;
    // The settings file's path, built anew from the program's folder for every access.
    QString settingsFile() const;

    // Starts a program through the process starter; when the start fails, says why in a
    // message box with the critical icon. True when it started.
    bool startProgram(const StartRequest& request);

    // The size that the window's layout asks for, its height fitted to that width where the
    // layout trades one for the other; invalid for a window without a layout.
    QSize layoutSize() const;

    QPushButton* defaultButton() const { return defaultButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // Asked by a load: the show that loaded the window leaves it hidden.
    void stayHiddenAfterLoad() { stayHidden_ = true; }
    bool takeStayHidden() { return std::exchange(stayHidden_, false); }

protected:
    enum class Border { Fixed, Sizable, None };
    struct Frame {
        Border border = Border::Fixed;
        bool minimizeBox = false;
        bool maximizeBox = false;
        bool closeBox = true;
        bool centred = true; // false: the window stands where its constructor moved it
        bool splashScreen = false; // a start-up picture: no icon and no task-bar entry
    };
    void setFrame(const Frame& frame);

    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Forms& forms_;
    Frame frame_;
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
    bool stayHidden_ = false;
    bool placed_ = false;
};
