// Writes the hostile corpus, the shapes of the PNG conformance suite, and pairs of the corpus's
// files joined as the fuzzer's strip inputs, into the folder named on the command line.

#include "support/HostileCorpus.h"
#include "support/PngShapes.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const auto corpus = varnhold::testing::HostileCorpus();
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
    };
    // The fuzzers read no more than the first few kilobytes of an input; the corpus's files of
    // many megabytes would only be cut short, so their first 64 KiB stand for them.
    constexpr qsizetype Longest = 64 * 1024;
    for (const auto& file : corpus)
        write(file.Name, file.Bytes.left(Longest));
    for (const auto& shape : varnhold::testing::PngShapes())
        write(shape.Name, shape.Bytes);
    for (std::size_t i = 0; i + 1 < corpus.size(); i += 7)
        write(QStringLiteral("joined %1.bmp").arg(i), corpus[i].Bytes.left(Longest) + corpus[i + 1].Bytes.left(Longest) + corpus.front().Bytes);
    return 0;
}
