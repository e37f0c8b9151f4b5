// Writes the documents of the client profiles into RTF_DOK/profiles, in a program folder of their own, which the
// other topics do not see.

#include "bench.h"
#include "walk/writer.h"

namespace {

void run(Bench &bench)
{
    const QStringList gaps = writeProfiles(bench.user, bench.scratchFolder(), Profile::readAll(profileFolder()),
                                           bench.folder.pathOf("RTF_DOK/profiles"));
    if (!gaps.isEmpty())
        throw std::runtime_error(gaps.join(u'\n').toStdString());
}

const Topic topic(Topic::Maintenance, "profiles", run);

} // namespace
