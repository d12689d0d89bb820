#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace varnhold {

// Picture files the artist hands to a part folder (by dropping them on its picker), read and
// checked before any of them is copied.
struct VariantFiles {
    struct File {
        QString Source;
        // The name it gets in the part folder: its own.
        QString Name;
        // What was read and decoded, and so what is written: a file changed since is not copied half-checked.
        QByteArray Bytes;
    };
    // Ends in a path separator.
    QString Folder;
    std::vector<File> Files;
    // The names of files already in the folder that copying would replace.
    QStringList Replacing;
};

// Reads each file whole and decodes it as Varnhold decodes variants. Throws Error listing every
// file that is not a readable BMP or PNG picture, each with its reason, so that nothing of a drop
// with one bad file is copied; also when the part folder is missing or read-only, or when two of
// the files have the same name. A file that already is in the folder is left out: there is
// nothing to copy.
VariantFiles ReadVariantFiles(const QStringList& sources, const QString& partFolder);

// Writes the files into their folder, replacing those of the same names. Each is written beside
// its place first, and only when all are written are they renamed into place, so a write that
// fails (a full disk) leaves the folder as it was. Throws Error naming the file.
void AddVariantFiles(const VariantFiles& files);

} // namespace varnhold
