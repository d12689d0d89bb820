/*
 * Turns a RecoveredCharacter into compact JSON and back, and finds the folder such files live in.
 * ReadRecoveryFile loads the bytes and passes them to DecodeRecovery, which checks the outer
 * object before it hands the composition to DecodeComposition. The path travels along only for the
 * error messages. Encoding and decoding share the key constants, so the two sides cannot drift
 * apart.
 */
#include "recovery/RecoveryFile.h"

#include "compose/CompositionFile.h"
#include "platform/core/Error.h"
#include "platform/core/FileMessages.h"
#include "platform/core/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace varnhold {
namespace {

const QString CompositionKey = QStringLiteral("composition");
const QString FileKey = QStringLiteral("file");
const QString LibraryKey = QStringLiteral("library");
const QString KeptKey = QStringLiteral("kept");

[[noreturn]] void Refuse(const QString& path, const QString& fault)
{
    throw Error(QCoreApplication::translate("varnhold::Recovery", "%1 is not a recovery file: %2").arg(path, fault),
                path);
}

} // namespace

QByteArray EncodeRecovery(const RecoveredCharacter& recovered)
{
    QJsonObject object;
    // Parsed and put in as an object, not as a quoted string; DecodeRecovery turns it back into
    // bytes for DecodeComposition.
    object.insert(CompositionKey, QJsonDocument::fromJson(EncodeComposition(recovered.Character)).object());
    object.insert(FileKey, recovered.CompositionFile);
    object.insert(LibraryKey, recovered.LibraryFolder);
    // Written in UTC, so a change of time zone does not shift it: 14:30:05.250 at UTC+2 is stored
    // as 12:30:05.250Z.
    object.insert(KeptKey, recovered.Kept.toUTC().toString(Qt::ISODateWithMs));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

RecoveredCharacter DecodeRecovery(const QByteArray& bytes, const QString& path)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        Refuse(path, parseError.errorString());
    if (!document.isObject())
        Refuse(path, QCoreApplication::translate("varnhold::Recovery", "it holds no JSON object"));
    const QJsonObject object = document.object();
    if (!object.value(CompositionKey).isObject())
        Refuse(path, QCoreApplication::translate("varnhold::Recovery", "it holds no composition"));
    // A missing key, a value of another type and an empty string are all refused here.
    if (!object.value(LibraryKey).isString() || object.value(LibraryKey).toString().isEmpty())
        Refuse(path, QCoreApplication::translate("varnhold::Recovery", "it names no library"));
    RecoveredCharacter recovered;
    recovered.Character =
        DecodeComposition(QJsonDocument(object.value(CompositionKey).toObject()).toJson(QJsonDocument::Compact), path);
    // Not checked: a missing key gives an empty string, which stands for a character never saved.
    recovered.CompositionFile = object.value(FileKey).toString();
    recovered.LibraryFolder = object.value(LibraryKey).toString();
    // A missing or malformed time gives an invalid QDateTime and does not refuse the file.
    recovered.Kept = QDateTime::fromString(object.value(KeptKey).toString(), Qt::ISODateWithMs);
    return recovered;
}

RecoveredCharacter ReadRecoveryFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: %2").arg(path, file.errorString()), path);
    return DecodeRecovery(file.readAll(), path);
}

QString DefaultRecoveryFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value such as "state" is passed over just like an unset one, so the folder never
    // depends on the working directory.
    const QString base = !state.isEmpty() && QDir::isAbsolutePath(state) ? state
                                                                          : QDir::homePath() + QStringLiteral("/.local/state");
    return WithTrailingSeparator(base) + QStringLiteral("varnhold/");
}

} // namespace varnhold
