/*
 * Feeds byte strings to ReadCsv and compares the records, faults and line numbers that come back,
 * then checks the exact bytes of CsvLine and reads them in again. A record is known by the line it
 * starts on, counted from 1, so blank rows and line breaks inside quotes show as gaps between the
 * numbers. ExpectRecords compares the records; faults are checked beside it, because a faulty row
 * yields no record.
 */
#include "credits/Csv.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

struct Row {
    int Line;
    QStringList Fields;
};

void ExpectRecords(const CsvText& text, const std::vector<Row>& expected, const std::string& label)
{
    // The sizes must match before the loop indexes both vectors.
    ASSERT_EQ(text.Records.size(), expected.size()) << label;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(text.Records[i].Line, expected[i].Line) << label << ", record " << i;
        EXPECT_EQ(text.Records[i].Fields, expected[i].Fields) << label << ", record " << i;
    }
}

TEST(Csv, ReadsWhatSpreadsheetsWrite)
{
    const struct {
        const char* Label;
        QByteArray Bytes;
        std::vector<Row> Records;
    } cases[] = {
        {"plain, LF", "file,author\na.png,Ann\n", {{1, {"file", "author"}}, {2, {"a.png", "Ann"}}}},
        {"CR LF and no line break at the end", "file,author\r\na.png,Ann", {{1, {"file", "author"}}, {2, {"a.png", "Ann"}}}},
        {"old Mac line breaks", "a,b\rc,d\r", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"byte-order mark", "\xEF\xBB\xBF" "file,author\r\n", {{1, {"file", "author"}}}},
        {"quoted commas and doubled quotes", R"(a.png,"Smith, ""Ann""",x)" "\n",
         {{1, {"a.png", "Smith, \"Ann\"", "x"}}}},
        {"a line break inside quotes", "a,\"two\r\nlines\"\r\nb,c\r\n", {{1, {"a", "two\r\nlines"}}, {3, {"b", "c"}}}},
        {"empty fields", "a,,\n,b,\n", {{1, {"a", "", ""}}, {2, {"", "b", ""}}}},
        {"empty and blank rows are not records", "a,b\n\n,,\r\n\nc,d\n", {{1, {"a", "b"}}, {5, {"c", "d"}}}},
        {"UTF-8", "häxa.png,Åsa Öberg,ドラゴン\n", {{1, {"häxa.png", "Åsa Öberg", "ドラゴン"}}}},
        {"a quote inside an unquoted field stays", "a\"b,c\n", {{1, {"a\"b", "c"}}}},
        {"an empty quoted field", "\"\",x\n", {{1, {"", "x"}}}},
    };
    for (const auto& c : cases) {
        const CsvText text = ReadCsv(c.Bytes);
        EXPECT_TRUE(text.Faults.empty()) << c.Label;
        ExpectRecords(text, c.Records, c.Label);
    }
}

TEST(Csv, AFaultyRecordIsLeftOutWithItsLineAndTheRestIsRead)
{
    const CsvText afterQuote = ReadCsv("a,b\n\"x\"y,z\nc,d\n");
    ASSERT_EQ(afterQuote.Faults.size(), 1u);
    EXPECT_EQ(afterQuote.Faults[0].Line, 2);
    EXPECT_EQ(afterQuote.Faults[0].Fault, "text after the closing quote of a field");
    ExpectRecords(afterQuote, {{1, {"a", "b"}}, {3, {"c", "d"}}}, "text after a closing quote");

    const CsvText unclosed = ReadCsv("a,b\nc,\"never\nclosed,e\n");
    ASSERT_EQ(unclosed.Faults.size(), 1u);
    EXPECT_EQ(unclosed.Faults[0].Line, 2);
    EXPECT_EQ(unclosed.Faults[0].Fault, "a field's opening quote is never closed");
    ExpectRecords(unclosed, {{1, {"a", "b"}}}, "an unclosed quote");
}

TEST(Csv, WritesQuotesOnlyWhereAFieldNeedsThem)
{
    EXPECT_EQ(CsvLine({"Head", "01 bald.bmp", "", "CC0", ""}), QByteArray("Head,01 bald.bmp,,CC0,\r\n"));
    EXPECT_EQ(CsvLine({"a,b", "say \"hi\"", "two\nlines", "häxa"}),
              QByteArray("\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",häxa\r\n"));
    // What is written reads back as it was.
    const QStringList fields{"a,b", "say \"hi\"", "two\r\nlines", "", "ドラゴン"};
    const CsvText text = ReadCsv(CsvLine(fields) + CsvLine({"next"}));
    EXPECT_TRUE(text.Faults.empty());
    ExpectRecords(text, {{1, fields}, {3, {"next"}}}, "round trip");
}

// What reading a file costs is bounded by its rows: reading stops after as many as asked for,
// blank ones included, and says where; a row of countless fields is a fault, not a record.
TEST(Csv, ReadingStopsAfterTheRowsAskedForAndAtARowTooWide)
{
    const CsvText cut = ReadCsv("a\n\nb\n\"c\nd\"\ne\n", 3);
    ExpectRecords(cut, {{1, {"a"}}, {3, {"b"}}}, "cut");
    EXPECT_EQ(cut.UnreadFromLine, 4);
    // Exactly three rows with nothing after them: 0 means the input was read to its end.
    const CsvText whole = ReadCsv("a\n\nb\n", 3);
    EXPECT_EQ(whole.UnreadFromLine, 0);

    // 5000 commas separate 5001 empty fields; the row after them must still be read.
    const CsvText wide = ReadCsv(QByteArray(5000, ',') + "\nnext\n");
    ASSERT_EQ(wide.Faults.size(), 1u);
    EXPECT_EQ(wide.Faults[0].Line, 1);
    EXPECT_EQ(wide.Faults[0].Fault, "more than 1024 fields in one row");
    ExpectRecords(wide, {{2, {"next"}}}, "after a row too wide");
}

} // namespace
} // namespace varnhold
