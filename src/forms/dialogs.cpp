#include "forms/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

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

Answer QtDialogs::showMessage(const MessageRequest& request) {
    QMessageBox box(qtIcon(request.icon), request.title, request.text, qtButtons(request.buttons),
                    QApplication::activeWindow());
    // Every box blocks the whole program, as the desktop's own message boxes do, whether or not
    // a window of the program is active at the time.
    box.setWindowModality(Qt::ApplicationModal);
    if (request.buttons == MessageButtons::Ok)
        box.setEscapeButton(QMessageBox::Ok);
    return answerOf(box.exec());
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
