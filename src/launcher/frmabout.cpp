/*
 * Builds and runs a small dialog showing the program's name, a logo painted in code and the user's
 * stored name and clan. The constructor creates the widgets with placeholder texts and then
 * connects them; load() later puts the stored texts in. While the dialog is up the sp window is
 * disabled, so both the OK handler and unloaded() go through enableMainWindow(). The label class
 * at the top supplies the click signal that a plain QLabel lacks.
 */
#include "launcher/frmabout.h"

#include "forms/colours.h"
#include "forms/forms.h"
#include "launcher/sp.h"
#include "settings/krun.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

// Each press overwrites the flag. If the right button goes down while the left is held, pressed_
// turns false, and the left release that follows counts as no click.
void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release on the label, as a button counts it.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on every release, so a click needs a fresh press. The result is already kept in the
    // local above.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, when the flag and the base class are done with the event, because the slot may
    // open a message box and hold up this call.
    if (click)
        emit clicked();
}

frmAbout::frmAbout(Forms& forms) : Form(forms) {
    // The order matters: connectWidgets() uses lblUser and cmdOK, which are null until
    // createWidgets() has run.
    createWidgets();
    connectWidgets();
}

void frmAbout::createWidgets() {
    setFrame({.border = Border::Fixed, .minimizeBox = false, .closeBox = true, .centred = false});
    setWindowTitle(QStringLiteral("About the Kestrune "));
    move(360, 240);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(logo());
    Picture1->setFixedSize(103, 97);
    // The logo's ground is transparent, so the label has to paint the window background colour
    // behind it.
    Picture1->setAutoFillBackground(true);
    QPalette ground = Picture1->palette();
    ground.setColor(QPalette::Window, colour(ColourRole::WindowBackground));
    Picture1->setPalette(ground);

    Label1 = new QLabel(QStringLiteral("Kestrune 2.5"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titleFont = Label1->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    Label1->setFont(titleFont);
    Label2 = new QLabel(
        QStringLiteral("Map launcher, Deathmatch maker and map Brisomer for Half-Life."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setFixedWidth(220);
    Label4 = new QLabel(aboutTexts::makerNotice, this);
    Label4->setObjectName(QStringLiteral("Label4"));

    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Box);
    lblUser = new ClickableLabel(QStringLiteral("user"), Picture2);
    lblUser->setObjectName(QStringLiteral("lblUser"));
    lblComp = new QLabel(QStringLiteral("compagnie"), Picture2);
    lblComp->setObjectName(QStringLiteral("lblComp"));
    // The stored name and clan show as typed: a clan tag such as "<S>" is no markup.
    lblUser->setTextFormat(Qt::PlainText);
    lblComp->setTextFormat(Qt::PlainText);
    Label5 = new QLabel(QStringLiteral("Official sites :"), Picture2);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label7 = new QLabel(aboutTexts::firstSite, Picture2);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label6 = new QLabel(aboutTexts::secondSite, Picture2);
    Label6->setObjectName(QStringLiteral("Label6"));

    // Rows 0 and 1 span both columns for name and clan. Label6 sits in column 1 of row 3, so the
    // second address lines up under the first.
    auto* panel = new QGridLayout(Picture2);
    panel->addWidget(lblUser, 0, 0, 1, 2);
    panel->addWidget(lblComp, 1, 0, 1, 2);
    panel->addWidget(Label5, 2, 0);
    panel->addWidget(Label7, 2, 1);
    panel->addWidget(Label6, 3, 1);
    panel->setColumnStretch(1, 1);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);

    auto* texts = new QVBoxLayout;
    texts->addWidget(Label1);
    texts->addWidget(Label2);
    texts->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(Picture1, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Label4);
    layout->addWidget(Picture2);
    layout->addLayout(bottom);
}

void frmAbout::connectWidgets() {
    connect(lblUser, &ClickableLabel::clicked, this, &frmAbout::lblUser_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

// Replaces the placeholders "user" and "compagnie". The word "error" is the fallback passed for an
// entry that is not stored.
void frmAbout::load() {
    lblUser->setText(GetPPS(QStringLiteral("MISC"), QStringLiteral("user"), QStringLiteral("error"),
                            100, settingsFile()));
    lblComp->setText(GetPPS(QStringLiteral("MISC"), QStringLiteral("company"),
                            QStringLiteral("error"), 100, settingsFile()));
}

// Covers closing by the title bar, which bypasses cmdOK_Click(). After OK it may enable the window
// a second time, which changes nothing.
void frmAbout::unloaded() {
    enableMainWindow();
}

void frmAbout::lblUser_Click() {
    services().dialogs.message(
        QStringLiteral(" It's your name, right ? So why did you click, stupid guy !!! :)"),
        QStringLiteral("Stupid guy"), MessageButtons::Ok, MessageIcon::Critical);
}

void frmAbout::cmdOK_Click() {
    enableMainWindow();
    forms().unload(*this);
}

void frmAbout::enableMainWindow() {
    // Only a main window that is there: closing this box never brings one to life.
    if (sp* main = forms().loaded<sp>())
        main->setEnabled(true);
}

QPixmap frmAbout::logo() {
    QPixmap pixmap(103, 97);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // A bold orange lambda standing on a bar: a long stroke from the hook at the top left down to
    // the right foot, and a short leg that leaves it halfway down towards the left.
    const QColor orange(255, 140, 0);
    // The short leg starts on the long stroke: at y = 30 the line from (40, 12) to (76, 80) is at
    // x = 40 + 36 * 18 / 68, about 49.5. Move one and the other must follow.
    QPainterPath lambda;
    lambda.moveTo(24, 12);
    lambda.lineTo(40, 12);
    lambda.lineTo(76, 80);
    lambda.moveTo(49, 30);
    lambda.lineTo(24, 80);
    painter.setPen(QPen(orange, 11, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lambda);

    painter.setPen(Qt::NoPen);
    painter.setBrush(orange.darker(130));
    // Without a pen the bar keeps its exact size, x 14 to 89 and y 84 to 90. The radius of 3 is
    // half its height, which rounds the ends fully.
    painter.drawRoundedRect(QRectF(14, 84, 75, 6), 3, 3);
    return pixmap;
}
