#pragma once

#include "formstest.h"

#include <QAbstractButton>
#include <QDir>
#include <QStringList>

#include <ostream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

// Texts show as text in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The named controls that Tab reaches, in order, from `first` round to it again; disabled ones
// are passed over.
QStringList keyboardOrder(QWidget* first);

// The wizard pages, the Configuration dialog, the pickers and the main window, as loaded now.
std::vector<std::string> loadedWindows(const Forms& forms);

class SetupTest : public FormsTest {
protected:
    static void click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        button->click();
    }

    // The loaded window W; fails the test (by throwing) when W is not loaded.
    template <class W> W& loaded() const {
        W* window = forms.loaded<W>();
        if (!window)
            throw std::runtime_error(std::string("window not loaded: ") + typeid(W).name());
        return *window;
    }

    // Makes the settings file unwritable: a folder stands where the file should be.
    void blockSettingsFile() const { QDir().mkpath(iniPath()); }
};
