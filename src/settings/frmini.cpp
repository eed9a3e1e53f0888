/*
 * Reads the settings file in one go when the window loads, brings its line ends to one form and
 * puts the text into a scrolling box. When the window is unloaded, the main window is enabled
 * again if it is still loaded.
 */
#include "settings/frmini.h"

#include "forms/forms.h"
#include "launcher/sp.h"

#include <QFile>
#include <QVBoxLayout>

frmINI::frmINI(Forms& forms) : Form(forms) {
    setFrame({.border = Border::Fixed});
    setWindowTitle(QStringLiteral("krun.ini content"));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text1);
    resize(420, 320);
}

// Empty input gives an empty text. A last line without an end gains CR LF as well, and empty lines
// are kept: "a", LF, LF, "b" gives three lines, the second empty.
QString frmINI::linesOf(const QByteArray& bytes) {
    QString text;
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        qsizetype end = begin;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        text += QString::fromLocal8Bit(bytes.mid(begin, end - begin));
        text += QStringLiteral("\r\n");
        // CR is taken first, then LF, so that CR LF counts as one end; LF followed by CR counts as
        // two.
        if (end < bytes.size() && bytes[end] == '\r')
            ++end;
        if (end < bytes.size() && bytes[end] == '\n')
            ++end;
        begin = end;
    }
    return text;
}

void frmINI::load() {
    QFile file(settingsFile());
    // On failure the user is told why and the box stays empty; the window itself is not closed
    // here.
    if (!file.open(QIODevice::ReadOnly)) {
        services().dialogs.message(
            QStringLiteral("The settings file %1 cannot be read: %2")
                .arg(file.fileName(), file.errorString()),
            QStringLiteral("krun.ini content"), MessageButtons::Ok, MessageIcon::Critical);
        return;
    }
    Text1->setPlainText(linesOf(file.readAll()));
}

void frmINI::unloaded() {
    if (sp* main = forms().loaded<sp>())
        main->setEnabled(true);
}
