/*
 * Reads the library's credits before encoding the rows for the variants the compositions use; each
 * problem found on the way is copied into the caller's list, and encoding goes ahead regardless.
 */
#include "sheets/CreditsOfCompositions.h"

#include "compose/VariantsUsed.h"
#include "credits/Credits.h"
#include "reading/ReadCredits.h"

namespace varnhold {

QByteArray CreditsOfCompositions(const QString& libraryFolder, const PartStrips& strips,
                                 const std::vector<Composition>& compositions, WorkProblems& problems)
{
    std::vector<CreditsProblem> found;
    const LibraryCredits credits = ReadLibraryCredits(libraryFolder, strips, found);
    for (const CreditsProblem& problem : found)
        problems.push_back({problem.Message(), problem.Path});
    return EncodeCredits(VariantsUsed(compositions, strips), credits);
}

} // namespace varnhold
