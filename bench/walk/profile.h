#pragma once

#include "apps/assembly.h"
#include "ledger/ownchart.h"
#include "pass.h"

/// A paragraph, or a line of a list, of a proposed text that the user deletes or words otherwise: the words it begins
/// with, and what takes its place; with nothing, it goes with the empty line that parted it from its neighbours. Or the
/// user cuts the text from that paragraph to its end, a table with it.
struct ParagraphEdit
{
    QString beginning;
    QString replacement;
    bool toTheEnd = false;
};

/// The text with those edits, in their order. A paragraph that is not there throws, naming `where`.
QString edited(const QString &text, const QList<ParagraphEdit> &edits, const QString &where);

/// A client's chart of accounts as its accountant types it into the chart form: the accounts of the sample chart,
/// without those whose numbers begin with one of `without`, and its own accounts among them, in the order of their
/// numbers. A row of the sample whose number is a range or alternatives heads a group of accounts and is none itself.
/// An account under whose number another one lies is a summary account; the others are posted to. A number of
/// `without` that is no account of the sample, and an own account that the chart has already or that the form cannot
/// hold, throw.
QList<Account> chartOf(const QList<Account> &sample, const QStringList &without, const QList<Account> &own);

/// A realistic client of the firm, declared in a file of `bench/profiles`: its master data, and what its accountant
/// answers, ticks and lists in every chapter. The pass asks it for what each page shows, and it notes what it has not
/// been told, which the writer reports.
class Profile : public Answers
{
public:
    /// Reads `NAME.toml` of the folder; a mistake throws with the file and what is wrong.
    Profile(const QString &folder, const QString &name);
    /// The names of the profiles in the folder.
    static QStringList namesIn(const QString &folder);
    /// Those named, or all.
    static QList<Profile> readAll(const QString &folder, QStringList names = {});

    QString name() const { return m_name; }
    /// The program that writes its documents: `zentavir24` or `zentavir20`.
    const Assembly &program() const;
    bool is2024() const { return m_edition == 2024; }
    int year() const { return m_year; }
    /// The day on which the accountant writes the documents, which their covers and dates show.
    QDate date() const { return m_date; }
    /// The client form's fields and their values, the code first.
    const QList<std::pair<QString, QString>> &client() const { return m_client; }
    /// The firm and the town that the documents are signed by.
    QString firm() const { return m_firm; }
    QString town() const { return m_town; }
    /// The words of the client's own data, such as its names and addresses, that a dictionary need not know.
    const QStringList &words() const { return m_words; }
    /// Its chart of accounts, made from the sample chart of its client-year, `mfokszam`.
    QList<Account> chart(const Table &sample) const;

    std::optional<int> option(const QString &chapter, const Csop &question) const override;
    std::optional<bool> tick(const QString &chapter, const QCheckBox &box) const override;
    std::optional<QString> value(const QString &chapter, const Entry &box) const override;
    std::optional<QString> text(const QString &chapter, const QPlainTextEdit &editor) const override;
    Rows rows(const QString &chapter, const chapter::ListView &list) const override;

    /// The words of the rows that the profile's lists hold, each value once; the numbers are left out.
    QStringList listedTexts() const;
    /// What a page asked that the profile does not say, as `chapter.field: what the page shows`.
    const QStringList &unanswered() const { return m_unanswered; }
    /// What the profile says that no page has asked, as `chapter.field`.
    QStringList unasked() const;

private:
    struct Chapter
    {
        QHash<QString, int> options;
        /// A tick that is not named is cleared where the chapter lists those that are ticked.
        QHash<QString, bool> ticks;
        bool listsTicked = false;
        QHash<QString, QString> values;
        /// The paragraphs of a proposed text that the user deletes or words otherwise.
        QHash<QString, QList<ParagraphEdit>> edits;
        QHash<QString, Rows> rows;
    };

    /// Notes that a page has asked for the field.
    const Chapter &asked(const QString &chapter, const QString &field) const;
    void missing(const QString &chapter, const QString &field, const QString &shown) const;

    QString m_name;
    int m_edition = 0;
    int m_year = 0;
    QDate m_date;
    QList<std::pair<QString, QString>> m_client;
    QString m_firm;
    QString m_town;
    QStringList m_words;
    QStringList m_without;
    QList<Account> m_ownAccounts;
    QHash<QString, Chapter> m_chapters;
    mutable QStringList m_unanswered;
    mutable QSet<QString> m_asked;
};
