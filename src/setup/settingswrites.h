#pragma once

#include <QString>

#include <optional>

class Form;

// The writes of one handler, one key at a time, in order. A write that fails does not stop the
// others; the first failure is reported once, so that the user knows the settings were not
// saved.
class SettingsWrites {
public:
    explicit SettingsWrites(Form& window) : window_(window) {}

    void write(const QString& section, const QString& key, const std::optional<QString>& value);

    // Shows the first failure, if any, in a message box with the critical icon.
    void reportFailure();

private:
    Form& window_;
    QString failure_;
};
