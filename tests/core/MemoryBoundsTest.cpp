#include "catalogue/Catalogue.h"
#include "strips/PartStrips.h"
#include "support/BmpBuilder.h"
#include "support/Child.h"
#include "support/Fixtures.h"
#include "support/ProcessMemory.h"
#include "support/HostileCorpus.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/resource.h>

namespace varnhold {
namespace {

using testing::AddressSpaceInUse;
using testing::RunInChild;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

TEST(MemoryBounds, HugeDeclaredSizesAndAnOversizedStripLoadUnderATightLimit)
{
#ifdef VARNHOLD_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space for its shadow memory, "
                    "so no address-space limit can be set under it";
#endif
    TempFolder program;
    // Head: every file of the corpus that declares more than the bound (14 GB and up if believed).
    int hugeFiles = 0;
    const QString head = program.MakeFolder("Head");
    for (const auto& file : testing::HostileCorpus())
        if (file.Message.startsWith("Bitmap image is too large")) {
            WriteBytes(head + file.Name, file.Bytes);
            ++hugeFiles;
        }
    // Torso: one wide and one tall variant make 4002 × 4002 cells; with three thousand more
    // variants the strip would be 12 million × 4002 pixels, 192 GB.
    const QString torso = program.MakeFolder("Torso");
    WriteBmp(torso + "wide.bmp", testing::MakeImage(4000, 1, 0x102030));
    WriteBmp(torso + "tall.bmp", testing::MakeImage(1, 4000, 0x102030));
    const QByteArray dot = EncodeBmp(testing::MakeImage(1, 1, 0x000000));
    for (int i = 0; i < 3000; ++i)
        WriteBytes(torso + QStringLiteral("dot %1.bmp").arg(i), dot);
    // Legs: an ordinary variant, which must still load.
    WriteBmp(program.MakeFolder("Legs") + "legs.bmp", testing::MakeImage(5, 7, 0x445566));

    const long long inUse = AddressSpaceInUse();
    ASSERT_GT(inUse, 0);
    // Room for what the load legitimately needs (threads, decoding small files), far below the
    // gigabytes a believed header or an unchecked strip would ask for.
    const rlimit limit{rlim_t(inUse + 512LL * 1024 * 1024), rlim_t(inUse + 512LL * 1024 * 1024)};
    const auto result = RunInChild([&] {
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            return 10;
        PartStrips strips;
        const auto problems = LoadPartStrips(strips, program.Path());
        int tooLargeInHead = 0;
        bool torsoRefused = false;
        for (const StartupProblem& problem : problems) {
            tooLargeInHead += problem.OfPart == Part::Head && problem.Message.startsWith("Bitmap image is too large");
            torsoRefused = torsoRefused || (problem.OfPart == Part::Torso && problem.Message.contains("too large"));
        }
        if (tooLargeInHead != hugeFiles)
            return 11;
        if (!torsoRefused || !strips[Part::Torso].Pixels.IsEmpty())
            return 12;
        if (strips[Part::Legs].CellWidth != 7 || strips[Part::Legs].Pixels.Pixel(7 + 1, 1) != 0x445566)
            return 13;
        return 0;
    }, 120);
    EXPECT_TRUE(result.Exited && result.Status == 0) << result.Describe();
}

} // namespace
} // namespace varnhold
