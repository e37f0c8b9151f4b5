#pragma once

#include <QString>
#include <QUrl>

/// What the programs ask of the system around them. Tests put their own in its place.
class Desktop
{
public:
    virtual ~Desktop() = default;

    /// The folder that stands for the current drive.
    virtual QString home() const;

    /// Opens a web address or a document with the program that the system has for it. False when there is none.
    virtual bool open(const QUrl &address);
};
