/*
 * Checks how a composition becomes the JSON bytes of its file and comes back from them. Several
 * tests start from the composition Knight() builds, encode or save it, and compare what is read
 * back with a freshly built one. The encoder is also held against a second writer made from
 * QJsonDocument, fed with random compositions. Damaged input must raise an Error that names the
 * file and the fault, and a failed save must leave nothing behind. The last test leaves files
 * aside and asks which chosen variants a set of strips lacks.
 */
#include "compose/Commands.h"
#include "compose/CompositionFile.h"
#include "platform/core/Error.h"
#include "strips/PartStrips.h"
#include "support/Fixtures.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace varnhold {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// Built to reach the edges of the format: a name with spaces, a name outside ASCII, both ends of
// the 32-bit offset range, and a Robe that has an offset but no variant. The smallest offset is
// written as a subtraction because 2147483648 by itself does not fit a 32-bit int.
Composition Knight()
{
    Composition knight;
    knight.Parts[Part::Head] = {"03 black hair and beard.bmp", 0, -1};
    knight.Parts[Part::Torso] = {"ünïcode torso.bmp", 2147483647, -2147483647 - 1};
    knight.Parts[Part::Robe].OffsetX = 5;
    // MovePart hands back the changed composition, so its result has to be assigned.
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
    // Knight() never touches "Cloak front right", so finding it shows that parts left at their
    // defaults are written too, and that a part without a variant gets null instead of losing the
    // key.
    for (const char* text : {"\"format\": \"varnhold-composition\"", "\"version\": 1", "\"Cloak front right\"",
                             "\"variant\": null", "\"03 black hair and beard.bmp\"", "\"drawOrder\""})
        EXPECT_TRUE(bytes.contains(text)) << text;
}

// The composition as Qt's own document writes it, indented: what composition files have always held.
QByteArray AsQtWritesIt(const Composition& composition)
{
    // QJsonObject keeps its keys sorted, so the order of the inserts has no effect on the bytes:
    // "keep" comes out ahead of "offset" although it is inserted later.
    QJsonObject parts;
    for (Part part : AllParts) {
        const PartChoice& choice = composition.Parts[part];
        QJsonObject entry;
        // A default QJsonValue is null, so an empty variant is written as null and not as "".
        entry.insert("variant", choice.Variant.isEmpty() ? QJsonValue() : QJsonValue(choice.Variant));
        entry.insert("offset", QJsonArray{choice.OffsetX, choice.OffsetY});
        // Palette, keep and, further down, ramps appear only when set. Mirror is not written here
        // at all, so the comparison holds for compositions that mirror no part, as those of the
        // random test do.
        if (!choice.Palette.isEmpty())
            entry.insert("palette", choice.Palette);
        if (choice.Keep)
            entry.insert("keep", true);
        parts.insert(PartName(part), entry);
    }
    // Unlike the objects, an array keeps the order of its appends, which is what carries the
    // drawing order.
    QJsonArray order;
    for (Part part : composition.Order)
        order.append(PartName(part));
    QJsonObject root{{"format", "varnhold-composition"}, {"version", 1}, {"parts", parts}, {"drawOrder", order}};
    if (!composition.Ramps.empty()) {
        QJsonObject ramps;
        for (const auto& [ramp, palette] : composition.Ramps)
            ramps.insert(ramp, palette);
        root.insert("ramps", ramps);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TEST(CompositionFile, IsWrittenByteForByteAsQtsDocumentWritesIt)
{
    // Names an artist's files and palettes may bear, the awkward ones among them.
    const QStringList names{"",
                            "01 red.bmp",
                            "say \"hi\".png",
                            "back\\slash.bmp",
                            "tab\tand\nline.bmp",
                            QString(QChar(0x01)) + "start",
                            QString(QChar(0x7F)) + "delete",
                            "ünïcode torso.bmp",
                            "ドラゴン.png",
                            "🐉 dragon.png",
                            QString(QChar(0xD800)) + "lone surrogate",
                            QString(QChar(0x2028)) + "line separator",
                            "a/b.bmp",
                            "Gold"};
    // The fixed seed makes a failing round come up again on the next run with the same standard
    // library.
    std::mt19937 random(20200512);
    const auto pick = [&](const QStringList& from) { return from[int(random() % from.size())]; };
    const auto offset = [&] {
        const std::int32_t extremes[] = {0, 1, -1, std::numeric_limits<std::int32_t>::max(),
                                         std::numeric_limits<std::int32_t>::min()};
        // The cast comes before the subtraction because the generator's numbers are unsigned: a
        // remainder of 40 gives -60, where unsigned arithmetic would wrap around to a huge number.
        return random() % 2 ? extremes[random() % 5] : std::int32_t(random() % 201) - 100;
    };
    for (int round = 0; round < 500; ++round) {
        Composition composition;
        // The values in braces are evaluated from left to right, so the draws happen in a fixed
        // order. Mirror is not among them and keeps its default.
        for (Part part : AllParts)
            composition.Parts[part] = {pick(names), offset(), offset(), random() % 3 ? QString() : pick(names),
                                       random() % 4 == 0};
        std::shuffle(composition.Order.begin(), composition.Order.end(), random);
        // Up to three draws, but perhaps fewer ramps: an empty name is skipped and a repeated one
        // overwrites its palette. Drawing "Gold", "" and "Gold" leaves one ramp.
        for (int ramp = int(random() % 4); ramp > 0; --ramp) {
            const QString name = pick(names);
            if (!name.isEmpty())
                composition.Ramps[name] = pick(names);
        }
        // ASSERT ends the test at the first round that differs, since later ones would only add
        // more long listings.
        ASSERT_EQ(EncodeComposition(composition), AsQtWritesIt(composition)) << "round " << round;
    }
}

TEST(CompositionFile, AKeptPartIsWrittenAsKeepTrueAndNothingElseChanges)
{
    Composition hero = Knight();
    const QByteArray keepingNothing = EncodeComposition(hero);
    EXPECT_FALSE(keepingNothing.contains("keep"));
    hero.Parts[Part::Head].Keep = true;
    const QByteArray keepingHead = EncodeComposition(hero);
    // The twelve spaces are three levels of four: the root, "parts" and "Head".
    EXPECT_TRUE(keepingHead.contains("\"Head\": {\n            \"keep\": true,\n            \"offset\": ["));
    // QByteArray::replace edits in place, so it works on a copy; keepingHead is still needed whole
    // for decoding.
    EXPECT_EQ(QByteArray(keepingHead).replace("            \"keep\": true,\n", ""), keepingNothing);
    EXPECT_EQ(DecodeComposition(keepingHead, "hero.varnhold"), hero);
    EXPECT_EQ(DecodeComposition(keepingNothing, "hero.varnhold"), Knight());
}

TEST(CompositionFile, AMirroredPartIsWrittenAsMirrorTrueAndNothingElseChanges)
{
    Composition hero = Knight();
    const QByteArray mirroringNothing = EncodeComposition(hero);
    EXPECT_FALSE(mirroringNothing.contains("mirror"));
    hero.Parts[Part::Head].Mirror = true;
    hero.Parts[Part::Head].Keep = true;
    const QByteArray mirroringHead = EncodeComposition(hero);
    EXPECT_TRUE(mirroringHead.contains(
        "\"Head\": {\n            \"keep\": true,\n            \"mirror\": true,\n            \"offset\": ["));
    // With both lines cut out, the bytes must equal those from before either flag was set.
    EXPECT_EQ(QByteArray(mirroringHead).replace("            \"mirror\": true,\n", "").replace("            \"keep\": true,\n", ""),
              mirroringNothing);
    EXPECT_EQ(DecodeComposition(mirroringHead, "hero.varnhold"), hero);
    // A number does not pass for a boolean, not even 1 for true.
    EXPECT_THROW(DecodeComposition(QByteArray(mirroringHead).replace("\"mirror\": true", "\"mirror\": 1"), "hero.varnhold"),
                 Error);
}

TEST(CompositionFile, WhatTheFileLeavesOutIsEmptyAndUnknownKeysAreIgnored)
{
    // "Tail" is no part, so its numeric variant goes unread; the same value under "Head" is
    // refused in the next test. The absent "drawOrder" leaves the default order.
    const QByteArray bytes = R"({"format": "varnhold-composition", "version": 1, "comment": "mine",
        "parts": {"Head": {"variant": "a.bmp", "offset": [1, 2], "colour": "red"}, "Tail": {"variant": 3}}})";
    Composition expected;
    expected.Parts[Part::Head] = {"a.bmp", 1, 2};
    EXPECT_EQ(DecodeComposition(bytes, "x.varnhold"), expected);
}

TEST(CompositionFile, FilesThatAreNotCompositionsAreRefusedWithTheirFault)
{
    // A valid order of eleven parts. The cases damage copies of it by replacing exact text, so a
    // change to its spacing or names can turn a damaged case into a valid one.
    const QString order = R"(["Cloak", "Robe", "Torso", "Legs", "Arm left", "Arm right", "Cloak front left",
        "Cloak front right", "Item left", "Item right", "Head"])";
    auto file = [&](const QString& parts, const QString& drawOrder, const QString& head = R"("format": "varnhold-composition", "version": 1)") {
        return QStringLiteral("{%1, \"parts\": %2, \"drawOrder\": %3}").arg(head, parts, drawOrder).toUtf8();
    };
    // Each fault is a fragment the message must contain, not the whole message.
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
        {"a keep that is text", file(R"({"Legs": {"keep": "yes"}})", order), "\"keep\" must be true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Caught by hand because EXPECT_THROW would not let the message be examined. ADD_FAILURE
        // is reached only if nothing was thrown, and the loop then goes on to the next case.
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
    // A folder bearing a composition's name makes both opening and saving fail without relying on
    // file permissions.
    folder.MakeFolder("a folder.varnhold");
    EXPECT_THROW(ReadCompositionFile(folder.File("a folder.varnhold")), Error);
    EXPECT_THROW(ReadCompositionFile(folder.File("missing.varnhold")), Error);
    EXPECT_THROW(SaveCompositionFile(Composition{}, folder.File("no folder/x.varnhold")), Error);
    EXPECT_THROW(SaveCompositionFile(Composition{}, folder.File("a folder.varnhold")), Error);
    EXPECT_EQ(ReadCompositionFile(kept), Knight());
    // The filter leaves out folders but lists hidden files, so a temporary file left by a failed
    // save would show up here.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList({"kept.varnhold"}));
}

TEST(CompositionFile, VariantsTheStripsDoNotHoldAreNamed)
{
    PartStrips strips;
    strips[Part::Head].CellWidth = 3;
    // The head's strip holds "a.bmp" while the legs' strip is never filled, so only the legs'
    // choice is missing. The parts with no variant chosen must not be reported.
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
