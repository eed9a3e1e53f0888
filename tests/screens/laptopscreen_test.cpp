#include "formstest.h"

#include "advanced/frmadvanced.h"
#include "launcher/connect.h"
#include "launcher/frmabout.h"
#include "launcher/sp.h"
#include "mapcycle/frmmapcyle.h"
#include "pak/frmpacklister.h"
#include "servermaker/dm.h"
#include "settings/frmini.h"
#include "settings/splash.h"
#include "setup/config.h"
#include "setup/configtfc.h"
#include "setup/dirmaps.h"
#include "setup/dirmapstfc.h"
#include "setup/firstuse1.h"
#include "setup/firstuse2.h"
#include "setup/firstuseconfig.h"
#include "setup/firstusedone.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>

#include <functional>
#include <string>

namespace {

// The screen that this test program is given (see CMakeLists.txt).
constexpr QSize laptopScreen(1366, 768);
// What a window manager puts above a window: its title bar.
constexpr int titleBarRoom = 32;

struct WindowCase {
    const char* name;
    std::function<Form&(Forms&)> open;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

template <class W> WindowCase window(const char* name) {
    return {name, [](Forms& forms) -> Form& { return forms.show<W>(); }};
}

// A configured program beside a small game, so that every window loads without a question.
class LaptopScreen : public FormsTest {
protected:
    void SetUp() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->geometry().size(), laptopScreen)
            << "the offscreen platform was not given the laptop screen";

        const QString game = QDir(programFolder()).filePath("Half-Life");
        for (const char* map : {"crossfire.bsp", "boot_camp.bsp"})
            writeFile(game + "/valve/maps/" + map);
        writeFile(game + "/tfc/maps/2fort.bsp");
        writeFile(game + "/valve/mapcycle.txt", "crossfire\r\n");
        writeIni(
            QStringLiteral("[MISC]\r\nfirstuse=no\r\nuser=Gordon\r\ncompany=Black Mesa\r\n"
                           "tfc=true\r\n[GAMEDIR]\r\nprogram=%1/hl.exe\r\nmaps=%1/valve/maps\r\n"
                           "tfcmaps=%1/tfc/maps\r\nvalve=%1/valve/\r\n")
                .arg(game)
                .toLocal8Bit());
        userSettings.setValue("mapcycle", "setting", "directory", game + "/valve/");
    }

    void TearDown() override {
        // Unloaded one by one, as the program would; the last one ends it.
        for (const QPointer<Form>& window : opened_)
            if (window)
                forms.unload(*window);
        FormsTest::TearDown();
    }

    Form& open(const WindowCase& c) {
        Form& shown = c.open(forms);
        opened_.push_back(&shown);
        settle();
        return shown;
    }

private:
    std::vector<QPointer<Form>> opened_;
};

// The controls of the window (every one bears its name), not the parts that Qt builds inside
// them, such as a combo box's line edit or a list's scroll bars.
bool isControl(const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// What `control` needs to show whole at its present width. A list, a text area or a text box
// scrolls what does not fit, so it needs no more than its least size; a wrapped label needs the
// height of its lines at its width.
QSize neededSize(const QWidget* control) {
    if (control->inherits("QAbstractScrollArea") || control->inherits("QLineEdit"))
        return control->minimumSizeHint();
    QSize needed = control->sizeHint();
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap())
        needed = QSize(0, label->heightForWidth(label->width()));
    // A control that is told to ignore its hint in one direction is sized by its window there.
    if (control->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        needed.setWidth(0);
    if (control->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
        needed.setHeight(0);
    return needed;
}

// The visible controls that show smaller than they need, as "name: size < needed".
std::vector<std::string> squeezedControls(const QWidget& window) {
    std::vector<std::string> squeezed;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!isControl(control) || !control->isVisible())
            continue;
        const QSize needed = neededSize(control);
        if (control->width() < needed.width() || control->height() < needed.height())
            squeezed.push_back(QStringLiteral("%1: %2 x %3 < %4 x %5")
                                   .arg(control->objectName())
                                   .arg(control->width())
                                   .arg(control->height())
                                   .arg(needed.width())
                                   .arg(needed.height())
                                   .toStdString());
    }
    return squeezed;
}

class EveryWindow : public LaptopScreen, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(EveryWindow, FitsTheScreenAndShowsEveryControlWhole) {
    Form& shown = open(GetParam());
    ASSERT_TRUE(shown.isVisible());
    const QRect available = shown.screen()->availableGeometry();
    const QRect frame = shown.frameGeometry();
    EXPECT_TRUE(available.contains(frame))
        << "the window at " << frame.x() << "," << frame.y() << " leaves the screen";
    EXPECT_LE(frame.width(), available.width());
    EXPECT_LE(frame.height() + titleBarRoom, available.height()) << "no room for its title bar";

    // Every page of a tab control in turn.
    const QList<QTabWidget*> tabs = shown.findChildren<QTabWidget*>();
    if (tabs.isEmpty()) {
        EXPECT_EQ(squeezedControls(shown), std::vector<std::string>{});
    }
    for (QTabWidget* tab : tabs) {
        for (int page = 0; page < tab->count(); ++page) {
            SCOPED_TRACE(tab->tabText(page).toStdString());
            tab->setCurrentIndex(page);
            settle();
            EXPECT_EQ(squeezedControls(shown), std::vector<std::string>{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryWindow,
    ::testing::Values(window<splash>("splash"), window<sp>("sp"), window<frmAbout>("frmAbout"),
                      window<frmINI>("frmINI"), window<connectTool>("connect"), window<DM>("DM"),
                      window<frmAdvanced>("frmAdvanced"), window<frmMapCyle>("frmMapCyle"),
                      window<frmPackLister>("frmPackLister"), window<firstuse1>("firstuse1"),
                      window<firstuse2>("firstuse2"), window<firstuseconfig>("firstuseconfig"),
                      window<firstusedone>("firstusedone"), window<config>("config"),
                      window<configtfc>("configtfc"), window<DirMaps>("DirMaps"),
                      window<DirMapsTFC>("DirMapsTFC")),
    [](const auto& info) { return std::string(info.param.name); });

// True when `box` shows `text` whole: with the cursor after the text's last character the box
// has not scrolled its text to keep the cursor in view.
bool showsWhole(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
    box->grab(); // a text box scrolls its text as it paints
    const int start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    box->setCursorPosition(int(text.size()));
    box->grab();
    box->setCursorPosition(0); // where the start of the text now stands, not scrolled anew
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() == start;
}

struct TextCase {
    std::string name;
    WindowCase window;
    const char* box;
    QString text;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class TextsAPlayerReads : public LaptopScreen, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextsAPlayerReads, ShowWholeInTheirBoxes) {
    const TextCase& c = GetParam();
    Form& shown = open(c.window);
    auto* box = control<QLineEdit>(&shown, c.box);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(showsWhole(box, c.text))
        << c.box << " is " << box->width() << " wide; the text needs "
        << box->fontMetrics().horizontalAdvance(c.text);
}

// Install paths of 60 characters, as ordinary as any.
const QString linuxPath =
    QStringLiteral("/home/gordon.freeman/.local/share/games/Half-Life/valve/maps");
const QString windowsPath =
    QStringLiteral("C:\\Program Files (x86)\\Steam\\steamapps\\common\\Half-Life\\maps");

std::vector<TextCase> textCases() {
    std::vector<TextCase> cases = {
        {"CommandLine", window<sp>("sp"), "txtCommand",
         QStringLiteral(" +map crossfire -deathmatch 1 -sv_cheats 1 -console -w 800 -full")}};
    const std::pair<const char*, WindowCase> pathWindows[] = {
        {"GamePathsPage", window<firstuseconfig>("firstuseconfig")},
        {"Configuration", window<config>("config")}};
    for (const auto& [prefix, pathWindow] : pathWindows) {
        for (const char* box : {"program", "txtMaps", "TFCmaps"}) {
            for (const auto& [system, path] :
                 {std::pair{"Linux", linuxPath}, std::pair{"Windows", windowsPath}}) {
                cases.push_back(
                    {std::string(prefix) + "_" + box + "_" + system, pathWindow, box, path});
            }
        }
    }
    return cases;
}

TEST(InstallPaths, AreSixtyCharactersLong) {
    EXPECT_EQ(linuxPath.size(), 60);
    EXPECT_EQ(windowsPath.size(), 60);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TextsAPlayerReads, ::testing::ValuesIn(textCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
