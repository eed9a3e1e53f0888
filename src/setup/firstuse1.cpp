#include "setup/firstuse1.h"

firstuse1::firstuse1(Forms& forms) : Form(forms) {
    setFrame({.border = Border::Fixed, .closeBox = false});
    setWindowTitle(QStringLiteral("Welcome to the Kestrune !"));
    resize(420, 240);
}
