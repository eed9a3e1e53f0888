#include "forms/form.h"

#include "forms/forms.h"
#include "settings/krun.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

QLineEdit* takeAnyLength(QLineEdit* box) {
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

void widenToShow(QLineEdit* box, const QString& text) {
    // As a text box measures itself: the text, the two pixels that it keeps clear on each side
    // of its text, one for the cursor and its text margins, then the frame that the style draws
    // around them.
    constexpr int clearOnEachSide = 2;
    const QMargins margins = box->textMargins();
    const QSize content(box->fontMetrics().horizontalAdvance(text) + 2 * clearOnEachSide + 1 +
                            margins.left() + margins.right(),
                        box->sizeHint().height());
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = QRect(QPoint(), content);
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QSize needed = box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, content, box);
    box->setMinimumWidth(std::max(box->minimumWidth(), needed.width()));
}

Form::Form(Forms& forms) : QWidget(nullptr), forms_(forms) { setFrame({}); }

Form::~Form() = default;

Services& Form::services() const { return forms_.services(); }

QString Form::settingsFile() const { return settingsFilePath(forms_.services().programFolder); }

bool Form::startProgram(const StartRequest& request) {
    const StartResult result = services().processes.start(request);
    if (!result.ok)
        services().dialogs.message(result.error, {}, MessageButtons::Ok, MessageIcon::Critical);
    return result.ok;
}

QSize Form::layoutSize() const {
    QSize size = sizeHint();
    if (size.isValid() && hasHeightForWidth())
        size.setHeight(heightForWidth(size.width()));
    return size;
}

void Form::setFrame(const Frame& frame) {
    frame_ = frame;
    Qt::WindowFlags flags = frame.splashScreen ? Qt::SplashScreen : Qt::Window;
    if (frame.border == Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (frame.closeBox)
            flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        if (frame.minimizeBox)
            flags |= Qt::WindowMinimizeButtonHint;
        if (frame.maximizeBox)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
}

void Form::setDefaultButton(QPushButton* button) {
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button)
        button->setDefault(true);
}

void Form::setCancelButton(QPushButton* button) { cancelButton_ = button; }

namespace {

bool canClick(const QPushButton* button) { return button && button->isEnabled(); }

} // namespace

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The default button answers Enter even from another page of a tab control.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = canClick(focused) ? focused : defaultButton_.data();
        if (canClick(target)) {
            target->click();
            return;
        }
        break;
    }
    case Qt::Key_Escape:
        if (canClick(cancelButton_)) {
            cancelButton_->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    // The registry does the hiding and the deleting, whichever way a window goes.
    event->ignore();
    // A disabled window takes no input, a close request from the window manager included.
    if (frame_.closeBox && isEnabled())
        forms_.unload(*this);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    // The window takes the size that its layout asks for, or the size its constructor gave it
    // where that is larger. Qt's adjustSize is no help here: it holds a window to two thirds of
    // the screen, which squeezes the controls of a tall window on a small screen.
    const QSize wanted = layoutSize();
    if (!testAttribute(Qt::WA_Resized)) {
        if (wanted.isValid())
            resize(wanted);
        else
            adjustSize(); // no layout: the children's own places decide
    } else if (frame_.border != Border::Sizable && wanted.isValid()) {
        resize(size().expandedTo(wanted));
    }
    if (frame_.border != Border::Sizable)
        setFixedSize(size());
    if (frame_.centred) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}
