#include "credits/Credits.h"

#include "catalogue/Catalogue.h"
#include "credits/Csv.h"
#include "library/ListFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>

namespace varnhold {
namespace {

// A credits file is a few lines a variant; one far larger is not one, and is not read whole.
constexpr qint64 LargestCreditsFile = 16 * 1024 * 1024;
// Within those bytes, short rows would still cost a record and a problem each: no library
// credits more variants than this in one file, and the rows beyond are not read.
constexpr int LargestCreditsRows = 100000;
// An artist reads a few problems of a file and mends them; a file of a million bad rows is
// told as a few and a count of the rest.
constexpr std::size_t MostProblemsAFile = 10;

const QString Every = QStringLiteral("*");

// One usable row: the file it names as written and the credit it gives.
struct CreditRow {
    int Line = 0;
    QString File;
    Credit Given;
};

QString Folded(const QString& name)
{
    return name.toCaseFolded();
}

// Where each of the four columns stands in the header, or nothing when the header lacks one.
// "license", as American spreadsheets spell it, names the same column.
std::optional<std::array<int, 4>> HeaderColumns(const QStringList& header)
{
    const std::array<QStringList, 4> names{QStringList{QStringLiteral("file")}, QStringList{QStringLiteral("author")},
                                           QStringList{QStringLiteral("licence"), QStringLiteral("license")},
                                           QStringList{QStringLiteral("url")}};
    std::array<int, 4> columns{-1, -1, -1, -1};
    for (int column = 0; column < header.size(); ++column)
        for (std::size_t name = 0; name < names.size(); ++name)
            if (columns[name] < 0 && names[name].contains(header[column].trimmed(), Qt::CaseInsensitive))
                columns[name] = column;
    for (int column : columns)
        if (column < 0)
            return std::nullopt;
    return columns;
}

// The usable rows of the credits file at path, if there is one; every other row is a problem.
// A file longer than LargestCreditsRows is read that far, and unread says where it stopped.
std::vector<CreditRow> ReadCreditRows(const QString& path, std::vector<CreditsProblem>& problems,
                                      std::optional<CreditsProblem>& unread)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        problems.push_back({path, 0, QCoreApplication::translate("varnhold::Credits", "not a file that can be read")});
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problems.push_back({path, 0, file.errorString()});
        return {};
    }
    if (file.size() > LargestCreditsFile) {
        problems.push_back(
            {path, 0,
             QCoreApplication::translate("varnhold::Credits", "far too large for a credits file (%1 bytes)")
                 .arg(file.size())});
        return {};
    }
    const CsvText text = ReadCsv(file.read(LargestCreditsFile + 1), LargestCreditsRows);
    for (const CsvFault& fault : text.Faults)
        problems.push_back({path, fault.Line, fault.Fault});
    if (text.UnreadFromLine > 0)
        unread = CreditsProblem{path, text.UnreadFromLine,
                                QCoreApplication::translate(
                                    "varnhold::Credits", "more than %1 rows; this row and those after it are not read")
                                    .arg(LargestCreditsRows)};
    if (text.Records.empty())
        return {};

    const CsvRecord& header = text.Records.front();
    const std::optional<std::array<int, 4>> columns = HeaderColumns(header.Fields);
    if (!columns) {
        problems.push_back({path, header.Line,
                            QCoreApplication::translate("varnhold::Credits",
                                                        "the first row must name the columns file,author,licence,url; "
                                                        "no credit in this file is used")});
        return {};
    }
    std::vector<CreditRow> rows;
    for (std::size_t index = 1; index < text.Records.size(); ++index) {
        const CsvRecord& record = text.Records[index];
        if (record.Fields.size() != header.Fields.size()) {
            problems.push_back(
                {path, record.Line,
                 QCoreApplication::translate("varnhold::Credits", "%1 fields where the first row names %2")
                     .arg(record.Fields.size())
                     .arg(header.Fields.size())});
            continue;
        }
        const QString named = record.Fields[(*columns)[0]].trimmed();
        if (named.isEmpty()) {
            problems.push_back({path, record.Line, QCoreApplication::translate("varnhold::Credits", "no file named")});
            continue;
        }
        rows.push_back({record.Line, named,
                        {record.Fields[(*columns)[1]], record.Fields[(*columns)[2]], record.Fields[(*columns)[3]]}});
    }
    return rows;
}

// Collects the rows of one credits file that apply to one part folder, by file or "*".
class RowsBuilder {
public:
    RowsBuilder(LibraryCredits::Rows& rows, const QString& path, std::vector<CreditsProblem>& problems)
        : rows_(rows), path_(path), problems_(problems)
    {
    }

    void Add(const CreditRow& row, const QString& file, const std::vector<QString>& variants, const QString& where)
    {
        const QString key = file == Every ? Every : Folded(file);
        if (const auto earlier = lines_.constFind(key); earlier != lines_.constEnd()) {
            problems_.push_back(
                {path_, row.Line,
                 QCoreApplication::translate("varnhold::Credits", "a second row for %1; the one on line %2 counts")
                     .arg(row.File)
                     .arg(earlier.value())});
            return;
        }
        lines_.insert(key, row.Line);
        if (file == Every) {
            rows_.Every = row.Given;
            return;
        }
        if (!FilesOf(variants).contains(key)) {
            problems_.push_back(
                {path_, row.Line,
                 QCoreApplication::translate("varnhold::Credits", "%1 names no variant in %2").arg(row.File, where)});
            return;
        }
        rows_.Files.insert(key, row.Given);
    }

private:
    const QSet<QString>& FilesOf(const std::vector<QString>& variants)
    {
        if (!files_) {
            files_.emplace();
            for (const QString& name : variants)
                if (!name.isEmpty())
                    files_->insert(Folded(name));
        }
        return *files_;
    }

    LibraryCredits::Rows& rows_;
    QString path_;
    std::vector<CreditsProblem>& problems_;
    QHash<QString, int> lines_;
    std::optional<QSet<QString>> files_;
};

// The credits file in folder, found whatever the letter case of its name; empty when none.
QString CreditsFileIn(const QString& folder)
{
    const std::vector<ListedEntry> found = ListEntries(folder + CreditsFileName);
    return found.empty() ? QString() : folder + found.front().Name;
}

// The problems of one credits file, from first, in the order of its lines: the first
// MostProblemsAFile of them, then how many more there are, then where reading stopped, if it did.
void SortByLine(std::vector<CreditsProblem>& problems, std::size_t first, const QString& path,
                std::optional<CreditsProblem>& unread)
{
    std::stable_sort(problems.begin() + std::ptrdiff_t(first), problems.end(),
                     [](const CreditsProblem& a, const CreditsProblem& b) { return a.Line < b.Line; });
    const std::size_t count = problems.size() - first;
    if (count > MostProblemsAFile + 1) {
        problems.resize(first + MostProblemsAFile);
        problems.push_back({path, 0,
                            QCoreApplication::translate("varnhold::Credits", "%1 more rows cannot be used")
                                .arg(count - MostProblemsAFile)});
    }
    if (unread)
        problems.push_back(*unread);
}

std::optional<Part> PartOfFolderName(const QString& name)
{
    for (Part part : AllParts)
        if (PartName(part).compare(name, Qt::CaseInsensitive) == 0)
            return part;
    return std::nullopt;
}

} // namespace

QString CreditsProblem::Message() const
{
    if (Line <= 0)
        return QStringLiteral("%1: %2").arg(Path, Fault);
    return QCoreApplication::translate("varnhold::Credits", "%1, line %2: %3").arg(Path).arg(Line).arg(Fault);
}

Credit LibraryCredits::Of(Part part, const QString& file) const
{
    const QString key = Folded(file);
    for (const Rows* rows : {&partFolders_[part], &rootForPart_[part]}) {
        if (const auto found = rows->Files.constFind(key); found != rows->Files.constEnd())
            return found.value();
        if (rows->Every)
            return *rows->Every;
    }
    return rootEvery_.value_or(Credit{});
}

LibraryCredits ReadLibraryCredits(const QString& libraryFolder, const PerPart<std::vector<QString>>& variantFiles,
                                  std::vector<CreditsProblem>& problems)
{
    LibraryCredits credits;
    for (Part part : AllParts) {
        const QString folder = libraryFolder + PartName(part) + QLatin1Char('/');
        const QString path = CreditsFileIn(folder);
        if (path.isEmpty())
            continue;
        const std::size_t first = problems.size();
        std::optional<CreditsProblem> unread;
        RowsBuilder builder(credits.partFolders_[part], path, problems);
        for (const CreditRow& row : ReadCreditRows(path, problems, unread))
            builder.Add(row, row.File, variantFiles[part],
                        QCoreApplication::translate("varnhold::Credits", "this folder"));
        SortByLine(problems, first, path, unread);
    }

    const QString rootPath = CreditsFileIn(libraryFolder);
    if (rootPath.isEmpty())
        return credits;
    const std::size_t first = problems.size();
    std::optional<CreditsProblem> unread;
    std::optional<int> everyLine;
    std::vector<std::optional<RowsBuilder>> builders(PartCount);
    for (const CreditRow& row : ReadCreditRows(rootPath, problems, unread)) {
        if (row.File == Every) {
            if (everyLine) {
                problems.push_back(
                    {rootPath, row.Line,
                     QCoreApplication::translate("varnhold::Credits", "a second row for *; the one on line %1 counts")
                         .arg(*everyLine)});
                continue;
            }
            everyLine = row.Line;
            credits.rootEvery_ = row.Given;
            continue;
        }
        const qsizetype slash = row.File.indexOf(QLatin1Char('/'));
        const std::optional<Part> part = slash > 0 ? PartOfFolderName(row.File.left(slash)) : std::nullopt;
        if (!part) {
            problems.push_back({rootPath, row.Line,
                                QCoreApplication::translate("varnhold::Credits",
                                                            "%1 names no part folder: here a file is * or PART/FILE, "
                                                            "such as Head/* or \"Head/1 hood.png\"")
                                    .arg(row.File)});
            continue;
        }
        std::optional<RowsBuilder>& builder = builders[std::size_t(*part)];
        if (!builder)
            builder.emplace(credits.rootForPart_[*part], rootPath, problems);
        builder->Add(row, row.File.mid(slash + 1), variantFiles[*part], PartName(*part));
    }
    SortByLine(problems, first, rootPath, unread);
    return credits;
}

QByteArray EncodeCredits(const std::vector<UsedVariant>& variants, const LibraryCredits& credits)
{
    QByteArray csv = CsvLine({QStringLiteral("part"), QStringLiteral("file"), QStringLiteral("author"),
                              QStringLiteral("licence"), QStringLiteral("url")});
    for (const UsedVariant& variant : variants) {
        const Credit credit = credits.Of(variant.InPart, variant.File);
        // The cells come from files a third party may have written, and this file is opened in
        // spreadsheets: nothing in it may run there.
        csv += CsvLine({PartName(variant.InPart), InertCell(variant.File), InertCell(credit.Author),
                        InertCell(credit.Licence), InertCell(credit.Url)});
    }
    return csv;
}

} // namespace varnhold
