#include "credits/Csv.h"

#include <QCoreApplication>

#include <algorithm>

namespace varnhold {
namespace {

// A row of thousands of commas would otherwise hold a string for each: no table anyone reads
// from a CSV file is this wide.
constexpr qsizetype MostFields = 1024;

// Reads one record after another out of the decoded text, counting lines as it goes.
class CsvReader {
public:
    explicit CsvReader(const QString& text) : text_(text) {}

    CsvText ReadAll(int mostRows)
    {
        CsvText result;
        // Blank rows count too: a file of nothing but line breaks costs as much to go through.
        for (int rows = 0; at_ < text_.size(); ++rows) {
            if (rows >= mostRows) {
                result.UnreadFromLine = line_;
                break;
            }
            const int line = line_;
            QStringList fields;
            QString fault;
            ReadRecord(fields, fault);
            if (!fault.isEmpty())
                result.Faults.push_back({line, fault});
            else if (std::any_of(fields.cbegin(), fields.cend(), [](const QString& field) { return !field.isEmpty(); }))
                result.Records.push_back({line, fields});
        }
        return result;
    }

private:
    bool AtEnd() const { return at_ >= text_.size(); }
    QChar Current() const { return text_[at_]; }
    bool AtLineBreak() const { return !AtEnd() && (Current() == u'\r' || Current() == u'\n'); }

    // Steps over one line break, CR LF counting as one.
    void SkipLineBreak()
    {
        if (Current() == u'\r' && at_ + 1 < text_.size() && text_[at_ + 1] == u'\n')
            ++at_;
        ++at_;
        ++line_;
    }

    void SkipRestOfLine()
    {
        while (!AtEnd() && !AtLineBreak())
            ++at_;
        if (!AtEnd())
            SkipLineBreak();
    }

    void ReadRecord(QStringList& fields, QString& fault)
    {
        while (true) {
            QString field;
            if (!AtEnd() && Current() == u'"') {
                if (!ReadQuoted(field)) {
                    fault = QCoreApplication::translate("varnhold::Credits", "a field's opening quote is never closed");
                    return;
                }
                if (!AtEnd() && Current() != u',' && !AtLineBreak()) {
                    fault = QCoreApplication::translate("varnhold::Credits", "text after the closing quote of a field");
                    SkipRestOfLine();
                    return;
                }
            } else {
                const qsizetype start = at_;
                while (!AtEnd() && Current() != u',' && !AtLineBreak())
                    ++at_;
                field = text_.mid(start, at_ - start);
            }
            fields << field;
            if (fields.size() > MostFields) {
                fault = QCoreApplication::translate("varnhold::Credits", "more than %1 fields in one row")
                            .arg(MostFields);
                SkipRestOfLine();
                return;
            }
            if (AtEnd())
                return;
            if (Current() == u',') {
                ++at_;
                continue;
            }
            SkipLineBreak();
            return;
        }
    }

    // From the opening quote to just after the closing one; false when the text ends first.
    bool ReadQuoted(QString& field)
    {
        ++at_;
        while (!AtEnd()) {
            if (Current() == u'"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == u'"') {
                    field += QLatin1Char('"');
                    at_ += 2;
                    continue;
                }
                ++at_;
                return true;
            }
            if (AtLineBreak()) {
                const qsizetype start = at_;
                SkipLineBreak();
                field += text_.mid(start, at_ - start);
                continue;
            }
            field += Current();
            ++at_;
        }
        return false;
    }

    const QString& text_;
    qsizetype at_ = 0;
    int line_ = 1;
};

bool NeedsQuotes(const QString& field)
{
    // A byte-order mark that begins a file is skipped by readers: in quotes it is a field's.
    if (field.startsWith(QChar(0xFEFF)))
        return true;
    for (const QChar c : field)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    return false;
}

} // namespace

CsvText ReadCsv(const QByteArray& bytes, int mostRows)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const QString text = QString::fromUtf8(bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes);
    return CsvReader(text).ReadAll(mostRows);
}

QByteArray CsvLine(const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        const QString& field = fields[i];
        if (NeedsQuotes(field))
            line += QLatin1Char('"') + QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        else
            line += field;
    }
    line += QStringLiteral("\r\n");
    return line.toUtf8();
}

QString InertCell(const QString& field)
{
    QString inert;
    inert.reserve(field.size() + 1);
    for (const QChar c : field)
        if (c.category() != QChar::Other_Control || c == u'\t' || c == u'\r' || c == u'\n')
            inert += c;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!inert.isEmpty() && formulaStarts.contains(inert.front()))
        inert.prepend(QLatin1Char('\''));
    return inert;
}

} // namespace varnhold
