#pragma once

#include <QDate>
#include <QString>

/// The file `MENTES.PAR`, which tells what the older backup beside it holds. As read, nothing of it can be trusted.
class Marker
{
public:
    /// Of a backup by this program. An empty name of a data set stands for the whole program folder.
    Marker(const QString &dataSet, QDate date);

    /// Where the marker of this backup folder is, in whatever letter case, or would be.
    static QString pathIn(const QString &folder);
    /// Throws FileError.
    static Marker readIn(const QString &folder);
    /// Throws FileError, and then an older marker is as it was.
    void writeIn(const QString &folder) const;

    QString client() const { return m_text.mid(0, 3); }
    /// Its last two digits.
    QString year() const { return m_text.mid(3, 2); }
    bool hasEveryClient() const { return client() == u"***"; }
    bool hasEveryYear() const { return year() == u"**"; }
    /// The client and the year are each digits or asterisks. Only then may they name a file.
    bool isWellFormed() const;
    /// The client-year's folder; empty when it has every client or every year.
    QString dataSet() const;
    /// Without the extension.
    QString archiveName() const;

    bool isOurs() const;
    /// "Program: " and the name of the maker's program that wrote it; empty when it is none of them.
    QString programText() const;
    /// "Mentés időpontja: " and the date.
    QString dateText() const;

private:
    explicit Marker(QString text)
        : m_text(std::move(text))
    {}

    QString productCode() const { return m_text.mid(5, 2); }

    QString m_text;
};
