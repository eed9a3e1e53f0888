/*
 * Passes each write on to WriteSetting and keeps the first error until it is reported.
 */
#include "setup/settingswrites.h"

#include "forms/form.h"
#include "forms/services.h"
#include "settings/krun.h"

void SettingsWrites::write(const QString& section, const QString& key,
                           const std::optional<QString>& value) {
    const SettingWrite result = WriteSetting(section, key, value, window_.settingsFile());
    // An empty failure_ means no failure so far, so later errors cannot replace the first.
    if (!result.ok && failure_.isEmpty())
        failure_ = result.error;
}

void SettingsWrites::reportFailure() {
    if (failure_.isEmpty())
        return;
    // The exchange empties failure_, so a second call shows nothing.
    window_.services().dialogs.message(
        QStringLiteral("The settings were not saved: %1").arg(std::exchange(failure_, {})), {},
        MessageButtons::Ok, MessageIcon::Critical);
}
