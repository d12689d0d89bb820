#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <limits>
#include <vector>

namespace varnhold {

// One record of a CSV file and the line of the file it begins on, from 1.
struct CsvRecord {
    int Line = 0;
    QStringList Fields;
};

// A record that could not be read as written, and why.
struct CsvFault {
    int Line = 0;
    QString Fault;
};

struct CsvText {
    std::vector<CsvRecord> Records;
    std::vector<CsvFault> Faults;
    // The line reading stopped at, when the text went on beyond the rows asked for; 0 when it
    // was read to its end.
    int UnreadFromLine = 0;
};

// Reads CSV as spreadsheet programs write it (RFC 4180): UTF-8, a byte-order mark at the start
// skipped; records end in CR LF, LF or CR; fields are separated by commas; a field in double
// quotes may hold commas, line breaks and doubled quotes. Lines with nothing on them are not
// records. A record whose quotes are not closed, or with text after a closing quote, is a fault
// and left out; reading goes on with the next line. Reading stops once mostRows rows (records,
// faults and blank rows alike) have been read, so that what a file costs is bounded by rows as
// well as bytes.
CsvText ReadCsv(const QByteArray& bytes, int mostRows = std::numeric_limits<int>::max());

// One record as a CSV line ending in CR LF, each field quoted when it holds a comma, a quote or
// a line break.
QByteArray CsvLine(const QStringList& fields);

// The field as a spreadsheet shows it and never runs: control characters dropped (but tabs and
// line breaks), and a ' put before a field a spreadsheet would take for a formula, one starting
// with =, +, -, @, a tab or a carriage return. For fields from files the artist did not write,
// in files meant to be opened in a spreadsheet.
QString InertCell(const QString& field);

} // namespace varnhold
