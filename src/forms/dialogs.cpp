#include "forms/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

Answer Dialogs::message(MessageRequest request) {
    if (request.title.isEmpty())
        request.title = productName;
    return showMessage(request);
}

Answer Dialogs::message(const QString& text, const QString& title, MessageButtons buttons,
                        MessageIcon icon) {
    return message(MessageRequest{text, title, buttons, icon, false});
}

std::optional<QString> Dialogs::input(InputRequest request) {
    if (request.title.isEmpty())
        request.title = productName;
    return showInput(request);
}

QString toQtNameFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf('|');
    if (bar < 0)
        return filter.trimmed();
    const QString description = filter.left(bar);
    const QString pattern = filter.mid(bar + 1).trimmed();
    // A description that shows its pattern already needs it only once.
    if (description.trimmed().endsWith(QLatin1Char('(') + pattern + QLatin1Char(')')))
        return description.trimmed();
    return QStringLiteral("%1 (%2)").arg(description, pattern);
}

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}

Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel; // Cancel, Escape or the close box
    }
}

} // namespace

std::unique_ptr<QMessageBox> buildMessageBox(const MessageRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(qtIcon(request.icon), request.title, request.text,
                                             qtButtons(request.buttons), parent);
    // Every box blocks the whole program, as the desktop's own message boxes do, whether or not
    // a window of the program is active at the time.
    box->setWindowModality(Qt::ApplicationModal);
    if (request.buttons == MessageButtons::Ok)
        box->setEscapeButton(QMessageBox::Ok);

    // A box with a short text is narrow, and a window manager then cuts its title to make room
    // for the title bar's icon and buttons. A title bar's font is often bold; the room left for
    // the icon and up to three buttons is what common themes draw.
    constexpr int titleBarRoom = 100;
    QFont titleFont = box->font();
    titleFont.setBold(true);
    int width = QFontMetrics(titleFont).horizontalAdvance(request.title) + titleBarRoom;
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() / 2);
    // The box lays out its contents in a grid, and takes the least width that the grid needs: a
    // row with a spacer of that width holds it to the title's width.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

Answer QtDialogs::showMessage(const MessageRequest& request) {
    const std::unique_ptr<QMessageBox> box = buildMessageBox(request, QApplication::activeWindow());
    return answerOf(box->exec());
}

std::optional<QString> QtDialogs::showInput(const InputRequest& request) {
    bool accepted = false;
    QString text =
        QInputDialog::getText(QApplication::activeWindow(), request.title, request.prompt,
                              QLineEdit::Normal, request.defaultText, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<QString> QtDialogs::openFile(const OpenFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(toQtNameFilter(request.filter));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
