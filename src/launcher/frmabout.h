#pragma once

#include "forms/form.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// The About box's own texts: who made the program and where it lives on the web. The program has
// no web site, and these lines say so rather than point anywhere.
namespace aboutTexts {
inline const QString makerNotice = QStringLiteral("Made by the Kestrune developers");
// Kestrune has no web site: the first address label says so, and the second has none to show.
inline const QString firstSite = QStringLiteral("none");
inline const QString secondSite;
} // namespace aboutTexts

// A label that reports a click of the left mouse button on it.
class ClickableLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickableLabel)

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// The About box: the program's name and version, what it does, the user's name and clan as
// stored, and the maker's notice. The main window is disabled while it is open and enabled again
// however it closes.
class frmAbout final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAbout)

public:
    explicit frmAbout(Forms& forms);

    void load() override;
    void unloaded() override;

    // The lambda logo, 103 x 97, drawn for this program on a transparent ground.
    static QPixmap logo();

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr; // the maker's notice
    QFrame* Picture2 = nullptr;
    ClickableLabel* lblUser = nullptr;
    QLabel* lblComp = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    void createWidgets();
    void connectWidgets();

    void lblUser_Click();
    void cmdOK_Click();
    void enableMainWindow();
};
