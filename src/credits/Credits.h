#pragma once

#include "catalogue/Part.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace varnhold {

// The file a part folder, or the library's root for every part, may hold to credit its
// variants: a CSV file with the columns file, author, licence and url.
inline const QString CreditsFileName = QStringLiteral("CREDITS.csv");

// Who made a variant and under which terms; empty fields when nobody is credited.
struct Credit {
    QString Author;
    QString Licence;
    QString Url;

    friend bool operator==(const Credit&, const Credit&) = default;
};

// A row of a credits file that could not be used, or a credits file that could not be read
// (Line 0).
struct CreditsProblem {
    QString Path;
    int Line = 0;
    QString Fault;

    // "/lib/Head/CREDITS.csv, line 4: …"
    QString Message() const;
};

// What a library's credits files say. In a part folder's file, "file" names a variant of that
// folder or is "*" for all of them; in the root's, it is "*" for every variant of every part,
// "PART/*" for every variant of one part, or "PART/FILE" for one variant. Letter case is ignored
// in names. A row naming the file wins over "*", and a part folder's rows win over the root's.
class LibraryCredits {
public:
    Credit Of(Part part, const QString& file) const;

    // The rows of one credits file: by variant file name (case-folded), and the "*" row.
    struct Rows {
        QHash<QString, Credit> Files;
        std::optional<Credit> Every;
    };

private:
    friend LibraryCredits ReadLibraryCredits(const QString& libraryFolder,
                                             const PerPart<std::vector<QString>>& variantFiles,
                                             std::vector<CreditsProblem>& problems);
    PerPart<Rows> partFolders_;
    // The root's rows, sorted out by the part they name, and its "*" row.
    PerPart<Rows> rootForPart_;
    std::optional<Credit> rootEvery_;
};

// Reads the credits files of the library at libraryFolder (which ends in a separator);
// variantFiles say which variants each part folder holds, by their file names alone (each strip's
// CellFiles()), so that it can be read on another thread than the strips'. Every row that cannot
// be used is added to problems and left out; a problem never stops the reading of the other rows.
// What a file costs is bounded by its rows as well as its bytes: beyond 100000 rows it is not
// read, and of its problems only the first few are kept, followed by how many more there are.
LibraryCredits ReadLibraryCredits(const QString& libraryFolder, const PerPart<std::vector<QString>>& variantFiles,
                                  std::vector<CreditsProblem>& problems);

// A variant file a composition draws.
struct UsedVariant {
    Part InPart;
    QString File;

    friend bool operator==(const UsedVariant&, const UsedVariant&) = default;
};

// The credits of the variants as CSV: the header "part,file,author,licence,url", then one row a
// variant in the order given, empty fields where nobody is credited. Every cell is made inert
// for spreadsheets (InertCell): a credit that starts with "=" is written starting with "'=".
QByteArray EncodeCredits(const std::vector<UsedVariant>& variants, const LibraryCredits& credits);

} // namespace varnhold
