#include "launcher/sp.h"

sp::sp(Forms& forms) : Form(forms) {
    setFrame({.border = Border::Fixed, .minimizeBox = true});
    setWindowTitle(QStringLiteral("Kestrune - Deathmatch Game"));
    resize(640, 400);
}
