#pragma once

// The world a command-line test runs the program in, and a small library with compositions over it.

#include "Library.h"
#include "RunVarnhold.h"
#include "compose/Commands.h"
#include "compose/ComposeTile.h"
#include "compose/CompositionFile.h"
#include "strips/PartStrips.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace varnhold::testing {

// One test's world: a working folder the binary runs in and a home folder it takes for the user's.
class CommandLineRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        // Readable to the unprivileged user some runs drop to.
        chmod(QFile::encodeName(root_.path()).constData(), 0755);
        QDir(root_.path()).mkpath(QStringLiteral("work"));
        QDir(root_.path()).mkpath(QStringLiteral("home"));
    }

    QString Work() const { return root_.path() + QStringLiteral("/work/"); }
    QString Home() const { return root_.path() + QStringLiteral("/home"); }

    testing::RunResult Run(const QStringList& arguments, bool asNobody = false) const
    {
        return RunVarnhold(arguments, Work(), Home(), asNobody);
    }

    // As a desktop in another language runs it: language names the variables and their values.
    testing::RunResult RunIn(const std::map<QString, QString>& language, const QStringList& arguments) const
    {
        return RunVarnhold(arguments, Work(), Home(), false, language);
    }

    void MakeFile(const QString& relative, const QByteArray& bytes = "x") const
    {
        QDir().mkpath(QFileInfo(Work() + relative).absolutePath());
        QFile file(Work() + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Every entry under the working folder, relative to it, sorted.
    QStringList WorkListing() const
    {
        QStringList entries;
        QDirIterator it(Work(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << QDir(Work()).relativeFilePath(it.next());
        entries.sort();
        return entries;
    }

    // A command line the program must refuse: exit status 2, exactly this on standard error.
    struct Refused {
        QStringList Arguments;
        QString Message;
    };
    // Runs each; every one must be refused, print nothing on standard output and write nothing.
    void ExpectRefused(const std::vector<Refused>& rows) const
    {
        const QStringList before = WorkListing();
        for (const Refused& row : rows) {
            const auto result = Run(row.Arguments);
            const std::string label = row.Arguments.mid(0, 10).join(' ').toStdString();
            ASSERT_TRUE(result.Finished) << label;
            EXPECT_EQ(result.ExitCode, 2) << label << "\n" << result.Describe();
            EXPECT_EQ(result.Err, row.Message) << label;
            EXPECT_TRUE(result.Out.isEmpty()) << label;
            EXPECT_EQ(WorkListing(), before) << label;
        }
    }

private:
    QTemporaryDir root_;
};

inline QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class ExportRun : public CommandLineRun {
protected:
    void SetUp() override
    {
        CommandLineRun::SetUp();
        WriteSmallLibrary(Work() + QStringLiteral("lib/"));
        MakeFile("knight.varnhold", CompositionJson(
                                        R"("Head": {"variant": "02 blue.bmp", "offset": [1, -1]},
                                           "Torso": {"variant": "01 green.bmp", "offset": [0, 0]},
                                           "Legs": {"variant": "01 brown.bmp", "offset": [-2, 3]})"));
        MakeFile("squire.varnhold", CompositionJson(
                                        R"("Head": {"variant": "01 red.bmp", "offset": [0, 4]},
                                           "Torso": {"variant": "02 grey.bmp", "offset": [0, -3]})",
                                        R"(["Head", "Cloak", "Robe", "Torso", "Legs", "Arm left", "Arm right",
                                            "Cloak front left", "Cloak front right", "Item left", "Item right"])"));
        MakeFile("ghost.varnhold", CompositionJson(
                                       R"("Head": {"variant": "09 gone.bmp", "offset": [0, 0]},
                                          "Torso": {"variant": "01 green.bmp", "offset": [0, 0]})"));
        MakeFile("notes.varnhold", "shopping: bread, ink");
    }
};

} // namespace varnhold::testing
