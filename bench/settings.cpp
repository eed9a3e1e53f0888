// Reading one setting from a large settings file, and filling the map list from a large maps
// folder, each against the bare file-system work it cannot avoid.
#include "forms/filelist.h"
#include "settings/krun.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One temporary directory shared by the settings file and the maps folder, removed with its
// contents at exit.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// Written on the first call and reused by later ones, so both settings benchmarks read the same 20
// sections of 100 keys. The last line is key99 of SECTION19, with a value ending in 19 * 100 + 99
// = 1999.
QString largeSettingsFile() {
    const QString path = folder().filePath("krun.ini");
    if (!QFile::exists(path)) {
        QByteArray text;
        for (int section = 0; section < 20; ++section) {
            text += "[SECTION" + QByteArray::number(section) + "]\r\n";
            for (int key = 0; key < 100; ++key)
                text += "key" + QByteArray::number(key) + "=C:\\Program Files\\Half-Life\\value" +
                        QByteArray::number(section * 100 + key) + "\r\n";
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    return path;
}

QString largeMapsFolder() {
    const QString path = folder().filePath("maps");
    // The folder's existence stands for its being filled, so the 10,000 files are created only
    // once per run.
    if (!QDir(path).exists()) {
        QDir().mkpath(path);
        for (int i = 0; i < 10000; ++i) {
            // Opening for writing is enough to create the file; it stays empty because only the
            // names matter here. They run from map00000.bsp to map09999.bsp.
            QFile file(path + QStringLiteral("/map%1.bsp").arg(i, 5, 10, QLatin1Char('0')));
            file.open(QIODevice::WriteOnly);
        }
    }
    return path;
}

void ReadSettingsFileBytes(benchmark::State& state) {
    const QString path = largeSettingsFile();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(ReadSettingsFileBytes);

// The last key of the last section: the whole file is walked.
void GetPPSLastOf2000Keys(benchmark::State& state) {
    const QString path = largeSettingsFile();
    // The file spells these names SECTION19 and key99, so the lookup finds them only if it ignores
    // case.
    for (auto _ : state)
        benchmark::DoNotOptimize(GetPPS("section19", "KEY99", "error", 200, path));
}
BENCHMARK(GetPPSLastOf2000Keys);

void ListMapsFolder(benchmark::State& state) {
    const QString path = largeMapsFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(QDir(path).entryList({QStringLiteral("*.bsp")}, QDir::Files));
}
BENCHMARK(ListMapsFolder)->Unit(benchmark::kMillisecond);

void FillMapList(benchmark::State& state) {
    const QString path = largeMapsFolder();
    FileList list;
    list.setPattern(QStringLiteral("*.bsp"));
    // The list and its pattern are set up before the loop, so an iteration times only setFolder()
    // and count().
    for (auto _ : state) {
        list.setFolder(path);
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(FillMapList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Replaces any platform the caller has set, and must precede the QApplication, which reads it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
