#include "compose/Commands.h"
#include "compose/CompositionFile.h"
#include "platform/core/Error.h"
#include "strips/PartStrips.h"
#include "support/Fixtures.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

Composition Knight()
{
    Composition knight;
    knight.Parts[Part::Head] = {"03 black hair and beard.bmp", 0, -1};
    knight.Parts[Part::Torso] = {"ünïcode torso.bmp", 2147483647, -2147483647 - 1};
    knight.Parts[Part::Robe].OffsetX = 5;
    knight = MovePart(knight, Part::Head, Step::Back);
    return knight;
}

TEST(CompositionFile, WhatIsSavedOpensAsTheSameComposition)
{
    TempFolder folder;
    const QString path = folder.File("knight.varnhold");
    SaveCompositionFile(Knight(), path);
    EXPECT_EQ(ReadCompositionFile(path), Knight());

    // Every part by its exact folder name, variants by file name, and the order by name.
    const QByteArray bytes = EncodeComposition(Knight());
    for (const char* text : {"\"format\": \"varnhold-composition\"", "\"version\": 1", "\"Cloak front right\"",
                             "\"variant\": null", "\"03 black hair and beard.bmp\"", "\"drawOrder\""})
        EXPECT_TRUE(bytes.contains(text)) << text;
}

TEST(CompositionFile, WhatTheFileLeavesOutIsEmptyAndUnknownKeysAreIgnored)
{
    const QByteArray bytes = R"({"format": "varnhold-composition", "version": 1, "comment": "mine",
        "parts": {"Head": {"variant": "a.bmp", "offset": [1, 2], "colour": "red"}, "Tail": {"variant": 3}}})";
    Composition expected;
    expected.Parts[Part::Head] = {"a.bmp", 1, 2};
    EXPECT_EQ(DecodeComposition(bytes, "x.varnhold"), expected);
}

TEST(CompositionFile, FilesThatAreNotCompositionsAreRefusedWithTheirFault)
{
    const QString order = R"(["Cloak", "Robe", "Torso", "Legs", "Arm left", "Arm right", "Cloak front left",
        "Cloak front right", "Item left", "Item right", "Head"])";
    auto file = [&](const QString& parts, const QString& drawOrder, const QString& head = R"("format": "varnhold-composition", "version": 1)") {
        return QStringLiteral("{%1, \"parts\": %2, \"drawOrder\": %3}").arg(head, parts, drawOrder).toUtf8();
    };
    const struct {
        const char* what;
        QByteArray bytes;
        const char* fault;
    } cases[] = {
        {"not JSON", "{\"format\": ", "not valid JSON"},
        {"a list", "[1, 2]", "not a JSON object"},
        {"another format", file("{}", order, R"("format": "gimp", "version": 1)"), "\"format\""},
        {"a newer version", file("{}", order, R"("format": "varnhold-composition", "version": 2)"), "newer"},
        {"version 0", file("{}", order, R"("format": "varnhold-composition", "version": 0)"), "\"version\""},
        {"version -1", file("{}", order, R"("format": "varnhold-composition", "version": -1)"), "\"version\""},
        {"a version that is text", file("{}", order, R"("format": "varnhold-composition", "version": "1")"), "\"version\""},
        {"ten parts in the order", file("{}", QString(order).replace(", \"Head\"", "")), "\"drawOrder\""},
        {"a part twice in the order", file("{}", QString(order).replace("\"Robe\"", "\"Cloak\"")), "\"drawOrder\""},
        {"an unknown part in the order", file("{}", QString(order).replace("\"Robe\"", "\"Tail\"")), "\"drawOrder\""},
        {"parts as a list", file("[]", order), "\"parts\""},
        {"a variant that is a number", file(R"({"Head": {"variant": 3}})", order), "\"Head\""},
        {"an offset of one number", file(R"({"Legs": {"offset": [1]}})", order), "\"Legs\""},
        {"an offset with a fraction", file(R"({"Legs": {"offset": [1.5, 0]}})", order), "whole numbers"},
        {"an offset beyond 32 bits", file(R"({"Legs": {"offset": [0, 3000000000]}})", order), "whole numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            DecodeComposition(c.bytes, "/art/knight.varnhold");
            ADD_FAILURE() << "not refused";
        } catch (const Error& error) {
            EXPECT_TRUE(error.Message().startsWith("/art/knight.varnhold is not a composition")) << error.Message().toStdString();
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.fault))) << error.Message().toStdString();
        }
    }
}

TEST(CompositionFile, FailuresToReadOrWriteNameTheFileAndKeepTheOldOne)
{
    TempFolder folder;
    const QString kept = folder.File("kept.varnhold");
    SaveCompositionFile(Knight(), kept);
    folder.MakeFolder("a folder.varnhold");
    EXPECT_THROW(ReadCompositionFile(folder.File("a folder.varnhold")), Error);
    EXPECT_THROW(ReadCompositionFile(folder.File("missing.varnhold")), Error);
    EXPECT_THROW(SaveCompositionFile(Composition{}, folder.File("no folder/x.varnhold")), Error);
    EXPECT_THROW(SaveCompositionFile(Composition{}, folder.File("a folder.varnhold")), Error);
    EXPECT_EQ(ReadCompositionFile(kept), Knight());
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList({"kept.varnhold"}));
}

TEST(CompositionFile, VariantsTheStripsDoNotHoldAreNamed)
{
    PartStrips strips;
    strips[Part::Head].CellWidth = 3;
    strips[Part::Head].SetCellFiles({QString(), "a.bmp"});
    Composition composition;
    composition.Parts[Part::Head].Variant = "a.bmp";
    composition.Parts[Part::Legs].Variant = "gone.bmp";
    const auto missing = MissingVariants(composition, strips);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].InPart, Part::Legs);
    EXPECT_EQ(missing[0].Variant, "gone.bmp");
}

} // namespace
} // namespace varnhold
