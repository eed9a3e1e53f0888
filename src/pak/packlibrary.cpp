#include "pak/packlibrary.h"

#include <QDir>
#include <QLibrary>

QString packLibraryFileName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("pack.dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("libpack.dylib");
#else
    return QStringLiteral("libpack.so");
#endif
}

PackCall callPackExtract(const QString& libraryPath, const QString& pakPath,
                         const QString& outputPath, const QString& fileType) {
    using PackExtract = int (*)(const char*, const char*, const char*);

    const QString shownPath = QDir::toNativeSeparators(libraryPath);
    QLibrary library(libraryPath);
    if (!library.load())
        return {false, QStringLiteral("The pak library %1 cannot be loaded: %2")
                           .arg(shownPath, library.errorString())};
    auto extract = reinterpret_cast<PackExtract>(library.resolve("PackExtract"));
    if (extract == nullptr) {
        const QString reason = library.errorString();
        library.unload();
        return {false, QStringLiteral("The pak library %1 has no function PackExtract: %2")
                           .arg(shownPath, reason)};
    }
    const QByteArray pak = pakPath.toLocal8Bit();
    const QByteArray output = outputPath.toLocal8Bit();
    const QByteArray type = fileType.toLocal8Bit();
    extract(pak.constData(), output.constData(), type.constData());
    library.unload();
    return {true, {}};
}
