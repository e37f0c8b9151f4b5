/*
 * Joins names to the source and build folders, which are string macros.
 */
#include "locations.h"

QString inSources(const QString &name)
{
    return SOURCE_FOLDER "/" + name;
}

QString inBuild(const QString &name)
{
    return BUILD_FOLDER "/" + name;
}
