/*
 * Gives the main window tests a game folder with a few map files, a settings file that points to
 * it, and helpers that open the window, choose a map and check messages. The constructor writes
 * the files and calls configure, so open works at once; a test that needs other settings writes
 * them again before the code that reads them runs. The message helpers take what dialogs has
 * recorded, so a message can be checked once.
 */
#pragma once

#include "formstest.h"

#include "launcher/sp.h"

#include <QDir>

#include <optional>

// A program folder beside a small game: maps for deathmatch, others for Team Fortress Classic.
class MainWindow : public FormsTest {
protected:
    MainWindow() {
        gameFolder = QDir(programFolder()).filePath("Half Life");
        mapsFolder = gameFolder + "/valve/maps";
        tfcMapsFolder = gameFolder + "/tfc/maps";
        // notes.txt must not show up in the list, which takes *.bsp. The names are out of order
        // here, while dmMaps expects them sorted.
        for (const char* name : {"crossfire.bsp", "boot_camp.bsp", "notes.txt"})
            writeFile(mapsFolder + "/" + name);
        for (const char* name : {"2fort.bsp", "well.bsp"})
            writeFile(tfcMapsFolder + "/" + name);
        configure("true");
    }

    // The settings of a configured program; the game's path is hl.exe in the game folder
    // unless told otherwise.
    void configure(const QString& tfc, const std::optional<QString>& program = std::nullopt) {
        // Just a missing value gives the default; an empty string is kept and writes an empty
        // program key.
        const QString hl = program.value_or(gameFolder + "/hl.exe");
        // One arg call fills the four places together, so a % sign in a path is not taken for a
        // place to fill.
        writeIni(QStringLiteral("[MISC]\r\nfirstuse=no\r\ntfc=%1\r\n[GAMEDIR]\r\nprogram=%2\r\n"
                                "maps=%3\r\ntfcmaps=%4\r\n")
                     .arg(tfc, hl, mapsFolder, tfcMapsFolder)
                     .toLocal8Bit());
    }

    sp& open() { return forms.show<sp>(); }

    static QStringList listed(const sp& window) {
        QStringList names;
        for (int i = 0; i < window.dirFichiers->count(); ++i)
            names << window.dirFichiers->item(i)->text();
        return names;
    }

    static void pick(sp& window, const QString& map) {
        const auto found = window.dirFichiers->findItems(map, Qt::MatchExactly);
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(found.size(), 1) << map.toStdString();
        found.first()->setSelected(true);
        // Has no effect in Custom mode, where this button is disabled.
        window.confirmMap->click();
    }

    void expectMessage(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons = MessageButtons::Ok) {
        const auto shown = dialogs.takeMessages();
        ASSERT_EQ(shown.size(), 1u) << "expected \"" << text.toStdString() << "\"";
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].title, title);
        EXPECT_EQ(shown[0].icon, icon);
        EXPECT_EQ(shown[0].buttons, buttons);
    }

    // One message box with the critical icon whose text holds every one of `parts`.
    void expectFailure(const QStringList& parts) {
        const auto shown = dialogs.takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].icon, MessageIcon::Critical);
        for (const QString& part : parts)
            EXPECT_TRUE(shown[0].text.contains(part))
                << shown[0].text.toStdString() << " lacks " << part.toStdString();
    }

    QString gameFolder;
    QString mapsFolder;
    QString tfcMapsFolder;
};

inline const QStringList dmMaps = {"boot_camp.bsp", "crossfire.bsp"};
inline const QStringList tfcMaps = {"2fort.bsp", "well.bsp"};
