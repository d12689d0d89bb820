/*
 * Takes the variant files from the strips and leaves the reading to the overload for files.
 */
#include "reading/ReadCredits.h"

namespace varnhold {

LibraryCredits ReadLibraryCredits(const QString& libraryFolder, const PartStrips& strips,
                                  std::vector<CreditsProblem>& problems)
{
    return ReadLibraryCredits(libraryFolder, VariantFilesOf(strips), problems);
}

} // namespace varnhold
