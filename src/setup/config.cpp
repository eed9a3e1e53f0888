#include "setup/config.h"

config::config(Forms& forms) : Form(forms) {
    setFrame({.border = Border::Fixed, .closeBox = false, .centred = false});
    setWindowTitle(QStringLiteral("Configuration"));
    move(509, 238);
    resize(420, 240);
}
