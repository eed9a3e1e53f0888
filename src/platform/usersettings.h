#pragma once

#include <QString>

// Per-user stored values, addressed by application, section and key.
class UserSettings {
public:
    virtual ~UserSettings() = default;
    virtual QString value(const QString& application, const QString& section, const QString& key,
                          const QString& fallback) = 0;
    virtual void setValue(const QString& application, const QString& section, const QString& key,
                          const QString& value) = 0;
};

// Kept with QSettings: the registry on Windows, an INI file per application in the user's
// configuration folder elsewhere. Given a folder, the INI files go there instead.
class StoredUserSettings final : public UserSettings {
public:
    explicit StoredUserSettings(QString folder = {}) : folder_(std::move(folder)) {}

    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& fallback) override;
    void setValue(const QString& application, const QString& section, const QString& key,
                  const QString& value) override;

private:
    QString folder_;
};
