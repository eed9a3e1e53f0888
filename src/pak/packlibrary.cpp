/*
 * Loads the pak library at run time, calls its one function and turns the outcome into text for
 * the user. callPackExtract() keeps the library loaded only for the length of one call. A failure
 * to load or to find the function leaves `called` false; a failed listing sets `called` and fills
 * `error` with the sentence from packResultText(). Callers can therefore test `error` alone to
 * learn whether the listing worked.
 */
#include "pak/packlibrary.h"

#include "pack.h"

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

    // Used for the messages only; the library is loaded by the path as it was given.
    const QString shownPath = QDir::toNativeSeparators(libraryPath);
    QLibrary library(libraryPath);
    if (!library.load())
        return {false, QStringLiteral("The pak library %1 cannot be loaded: %2")
                           .arg(shownPath, library.errorString())};
    // The cast is not checked by anything: the exported function must have this exact signature
    // and an unmangled name.
    auto extract = reinterpret_cast<PackExtract>(library.resolve("PackExtract"));
    if (extract == nullptr) {
        // Fetched before the unload, which may put an error of its own in its place.
        const QString reason = library.errorString();
        library.unload();
        return {false, QStringLiteral("The pak library %1 has no function PackExtract: %2")
                           .arg(shownPath, reason)};
    }
    // The three byte arrays are named so that the pointers taken from them stay valid during the
    // call. Characters that the local 8-bit encoding lacks are lost here.
    const QByteArray pak = pakPath.toLocal8Bit();
    const QByteArray output = outputPath.toLocal8Bit();
    const QByteArray type = fileType.toLocal8Bit();
    const int result = extract(pak.constData(), output.constData(), type.constData());
    // Only an int came back, so nothing still points into the library once it is gone.
    library.unload();
    // The library's error codes are negative. Any other result means the listing worked: another
    // library standing in its place may answer with a convention of its own (a count, say).
    if (result >= 0)
        return {true, {}, result};
    return {true,
            QStringLiteral("The pak file %1 could not be listed into %2: %3")
                .arg(QDir::toNativeSeparators(pakPath), QDir::toNativeSeparators(outputPath),
                     packResultText(result)),
            result};
}

QString packResultText(int result) {
    if (result >= 0)
        return {};
    // Each text completes the message that callPackExtract() begins before its colon, hence the
    // small first letter and the closing full stop.
    switch (result) {
    case PACK_ERROR_ARGUMENT:
        return QStringLiteral("a text is missing.");
    case PACK_ERROR_OPEN:
        return QStringLiteral("the pak file cannot be opened.");
    case PACK_ERROR_READ:
        return QStringLiteral("the pak file cannot be read.");
    case PACK_ERROR_EMPTY:
        return QStringLiteral("the pak file is empty.");
    case PACK_ERROR_TRUNCATED:
        return QStringLiteral("the pak file is shorter than its header.");
    case PACK_ERROR_MAGIC:
        return QStringLiteral("the file is not a pak archive.");
    case PACK_ERROR_DIRECTORY_OUTSIDE:
        return QStringLiteral("the archive's directory lies outside the file.");
    case PACK_ERROR_DIRECTORY_SIZE:
        return QStringLiteral("the archive's directory is malformed.");
    case PACK_ERROR_NAME:
        return QStringLiteral("an entry of the archive has a malformed name.");
    case PACK_ERROR_ENTRY_OUTSIDE:
        return QStringLiteral("an entry of the archive lies outside the file.");
    case PACK_ERROR_SAME_FILE:
        return QStringLiteral("the output file is the pak file itself.");
    case PACK_ERROR_WRITE:
        return QStringLiteral("the output file cannot be written.");
    case PACK_ERROR_MEMORY:
        return QStringLiteral("memory ran out.");
    default:
        // A negative code without a case of its own still reaches the user, as its number.
        return QStringLiteral("the pak library failed (result %1).").arg(result);
    }
}
