/*
 * Lets googletest print a QString as readable text and match a part of it.
 */
#pragma once

#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

// Found by its argument's namespace, so it must stay in the global one.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << testing::PrintToString(text.toStdString());
}

/// Matches a QString that holds the part.
inline auto Holds(const QString &part)
{
    return testing::Property(&QString::toStdString, testing::HasSubstr(part.toStdString()));
}
