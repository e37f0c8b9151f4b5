#pragma once

#include "output/richtext.h"
#include "platform/tables/table.h"
#include "word.h"

#include <functional>

/// Writes the cover and the outlines of the accounting policy into a Word document. Failures are thrown as FileError.
class WordWriter : public RichWriter
{
public:
    /// Tells the user what is keeping the program busy.
    using WaitingNote = std::function<void(const QString &)>;

    WordWriter(Word &word, WaitingNote note);

    /// The cover page, of the client's row of the register.
    void fedolap(const Record &client, QDate date);

    /// Inserts one text. The letters `b`, `u` and `i` of the format make it bold, underlined and italic.
    void szovegny(const QString &text, const QString &format, int points);

    void valtforma(const Format &format) override;
    void szovegny(const QList<Piece> &run) override;
    void usor(int count) override;
    void oldaltores() override;
    /// Word has no command for a table: the cells stand between tabs.
    void tableRow(const TableShape &shape, const QList<TableCell> &cells) override;

private:
    static constexpr int alapbetumeret = 10; ///< the size between two texts
    static constexpr int maxkodsor = 700;    ///< a text of so many lines goes in blocks of so many

    void insertInBlocks(const QStringList &lines);

    Word &m_word;
    const WaitingNote m_note;
    int m_points = alapbetumeret;
    bool m_bold = false;
};
