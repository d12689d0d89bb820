/*
 * Narrows the library's credits to the variants that the given compositions draw and encodes the
 * result as bytes for the caller to write. Problems found while reading the credits are reported
 * before encoding, which goes on with what could be read.
 */
#include "cli/Credits.h"

#include "cli/ExportCommand.h"
#include "compose/VariantsUsed.h"
#include "credits/Credits.h"
#include "reading/ReadCredits.h"

#include <QTextStream>

namespace varnhold {

QByteArray CreditsOfCompositions(const QString& libraryFolder, const PartStrips& strips,
                                 const std::vector<Composition>& compositions, const QString& prefix,
                                 QTextStream& errors)
{
    std::vector<CreditsProblem> problems;
    const LibraryCredits credits = ReadLibraryCredits(libraryFolder, strips, problems);
    for (const CreditsProblem& problem : problems)
        Report(errors, prefix, problem.Message());
    return EncodeCredits(VariantsUsed(compositions, strips), credits);
}

} // namespace varnhold
