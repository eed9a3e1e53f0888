// The map cycle editor with big lists: loading a folder of 10,000 maps against a cycle of
// 10,000 lines, set against listing the folder and reading the file's lines in the same run;
// moving many selected maps into the cycle and back.

#include "forms/forms.h"
#include "mapcycle/cyclefile.h"
#include "mapcycle/frmmapcyle.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelection>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Answers each request at once with a fixed result, so that no dialog can hold up an unattended
// run waiting for a user.
class SilentDialogs final : public Dialogs {
public:
    std::optional<QString> openFile(const OpenFileRequest&) override { return std::nullopt; }

protected:
    Answer showMessage(const MessageRequest&) override { return Answer::Ok; }
    std::optional<QString> showInput(const InputRequest&) override { return std::nullopt; }
};

class NoStarts final : public ProcessStarter {
public:
    StartResult start(const StartRequest&) override { return {false, QStringLiteral("no game")}; }
};

// Holds the cycle folder for every key.
class FolderSetting final : public UserSettings {
public:
    QString folder;
    QString value(const QString&, const QString&, const QString&, const QString&) override {
        return folder;
    }
    // Writes are dropped, so nothing saved through the settings can change the folder that later
    // iterations load.
    void setValue(const QString&, const QString&, const QString&, const QString&) override {}
};

class HalfRandom final : public Random {
public:
    double next() override { return 0.5; }
};

// Members are initialised in the order of their declaration: Services is built from the four
// objects above it, and Forms from Services. Reordering the fields would hand over objects that do
// not exist yet.
struct Runtime {
    SilentDialogs dialogs;
    NoStarts processes;
    FolderSetting settings;
    HalfRandom random;
    Services services{dialogs, processes, settings, random, QDir::tempPath()};
    Forms forms{services, [] {}};
};

// Built on the first call, which comes from inside a benchmark and so after main() has created the
// QApplication.
Runtime& runtime() {
    static Runtime instance;
    return instance;
}

constexpr int mapCount = 10000;

// A game folder of 10,000 maps and a cycle of 10,000 lines: every other map in upper case, and
// as many names that have no map.
const QString& bigGameFolder() {
    // Declared before the path because the lambda below uses it. The directory and its files are
    // removed when this static is destroyed at exit.
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + QStringLiteral("/valve/");
        QDir().mkpath(path + QStringLiteral("maps"));
        QByteArray cycle;
        for (int i = 0; i < mapCount; ++i) {
            // 7919 shares no factor with 10,000, so the first number takes each value once in
            // scattered order, and the files are not created in the order of their names: i = 3
            // gives 23757 % 10000, hence map_3757_3. The largest product, about 79 million, still
            // fits an int.
            const QString name = QStringLiteral("map_%1_%2").arg(i * 7919 % mapCount).arg(i);
            QFile(path + QStringLiteral("maps/") + name + QStringLiteral(".bsp"))
                .open(QIODevice::WriteOnly);
            // For i = 2 the line is MAP_5838_2, which matches its file only when case is ignored;
            // for i = 3 it is extra_3, which matches no file.
            cycle += (i % 2 == 0 ? name.toUpper() : QStringLiteral("extra_%1").arg(i)).toLatin1();
            cycle += "\r\n";
        }
        QFile file(path + mapcycle::cycleFileName);
        file.open(QIODevice::WriteOnly);
        file.write(cycle);
        return path;
    }();
    return folder;
}

qint64 listAndRead(const QString& folder) {
    QElapsedTimer timer;
    timer.start();
    const QStringList files = mapcycle::listMapFiles(folder);
    QFile file(mapcycle::cycleFilePath(folder));
    file.open(QIODevice::ReadOnly);
    const QStringList lines = mapcycle::cycleLines(file.readAll());
    benchmark::DoNotOptimize(files.size() + lines.size());
    return timer.nsecsElapsed();
}

// The window is built before the timer starts and the counts are checked after it is read, so the
// result covers editor->load() alone.
qint64 load(const QString& folder) {
    runtime().settings.folder = folder;
    auto editor = std::make_unique<frmMapCyle>(runtime().forms);
    QElapsedTimer timer;
    timer.start();
    editor->load();
    const qint64 elapsed = timer.nsecsElapsed();
    // The cycle list must hold all 10,000 lines, and the 5,000 upper-case ones must have kept
    // their maps out of the other list, which leaves 5,000 there. Without this check a load that
    // stopped early would pass for a fast one.
    if (editor->lstMap->count() != mapCount || editor->lstBSP->count() != mapCount / 2)
        qFatal("the big folder did not load");
    return elapsed;
}

// Loading against listing and reading, by turns in the same run.
void BM_LoadAgainstListing(benchmark::State& state) {
    const QString& folder = bigGameFolder();
    listAndRead(folder); // a warm file system cache for both
    qint64 loading = 0;
    qint64 listing = 0;
    for (auto _ : state) {
        const qint64 listed = listAndRead(folder);
        const qint64 loaded = load(folder);
        listing += listed;
        loading += loaded;
        // With manual timing the library counts only what is reported here, in seconds, so the
        // listing done in the same iteration stays out of the benchmark's own time.
        state.SetIterationTime(static_cast<double>(loaded) / 1e9);
    }
    // Turns a sum of nanoseconds into mean milliseconds: 3 iterations that total 60,000,000 ns
    // give 60e6 / 3e6 = 20 ms.
    const auto perRun = static_cast<double>(state.iterations()) * 1e6;
    state.counters["list_read_ms"] = static_cast<double>(listing) / perRun;
    state.counters["load_ms"] = static_cast<double>(loading) / perRun;
    state.counters["ratio"] = static_cast<double>(loading) / static_cast<double>(listing);
}
BENCHMARK(BM_LoadAgainstListing)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A window whose all-maps list holds 2n maps, every other one selected, and whose cycle holds
// a hundred entries.
std::unique_ptr<frmMapCyle> editorWithSelectedMaps(int n) {
    auto editor = std::make_unique<frmMapCyle>(runtime().forms);
    QStringList maps;
    for (int i = 0; i < 2 * n; ++i)
        maps.append(QStringLiteral("map_%1").arg(i, 6, 10, QLatin1Char('0')));
    editor->lstBSP->addItems(maps);
    QStringList cycle;
    for (int i = 0; i < 100; ++i)
        cycle.append(QStringLiteral("cycle_%1").arg(i));
    editor->lstMap->addItems(cycle);
    // The rows are gathered first and applied in one call, so the selection model reports one
    // change instead of n.
    QItemSelection selection;
    for (int i = 0; i < 2 * n; i += 2) {
        const QModelIndex index = editor->lstBSP->model()->index(i, 0);
        selection.select(index, index);
    }
    editor->lstBSP->selectionModel()->select(selection, QItemSelectionModel::Select);
    return editor;
}

void BM_MoveToCycle(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = editorWithSelectedMaps(n);
        state.ResumeTiming();
        // click() runs directly connected slots before it returns, so their work falls inside the
        // timed stretch; building, checking and destroying the window happen while the clock is
        // paused.
        editor->cmdMove->click();
        state.PauseTiming();
        if (editor->lstMap->count() != n + 100)
            qFatal("the maps did not move");
        editor.reset();
        state.ResumeTiming();
    }
    // Gives the library the size that belongs to this time, so that Complexity(oN) can fit the
    // four sizes to a straight line.
    state.SetComplexityN(n);
}
BENCHMARK(BM_MoveToCycle)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_RemoveFromCycle(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = editorWithSelectedMaps(n);
        editor->cmdMove->click();
        // The moved maps stand at the head of the cycle: select them all.
        QAbstractItemModel* model = editor->lstMap->model();
        // One range covers rows 0 to n - 1, so the hundred cycle_ entries behind the moved maps
        // stay unselected.
        editor->lstMap->selectionModel()->select(
            QItemSelection(model->index(0, 0), model->index(n - 1, 0)),
            QItemSelectionModel::Select);
        state.ResumeTiming();
        editor->cmdRemove->click();
        state.PauseTiming();
        // The n maps that were never selected plus the n that return: for n = 1250 the list must
        // be back at 2500.
        if (editor->lstBSP->count() != 2 * n)
            qFatal("the maps did not come back");
        editor.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_RemoveFromCycle)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the QApplication is constructed, so this has to come first.
    // Offscreen needs no display, and a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
