#pragma once

#include "platform/reports/page.h"
#include "platform/tables/tablefile.h"

#include <optional>

struct Program;

/// The fixed documents that go with the cash-management policy: the questionnaire and the attachments, for the current
/// client. Every operation shows its own messages. Attachments are told by their numbers, which begin with 1.
class Papers
{
public:
    static constexpr int attachmentCount = 16;
    static QList<int> allAttachments();

    /// Opens the tables and makes the output folder; when it cannot, shows the data-in-use message and gives nothing.
    static std::optional<Papers> open(Program &program);

    // Neither has a page when it has failed.
    reports::Pages questionnaire() const;
    reports::Pages attachment(int number) const;

    /// The client's name as a file name carries it.
    QString clientName() const;

    // These ask for the file's name first.
    void saveQuestionnaire() const;
    void saveInOneFile(const QList<int> &numbers) const;
    /// The proposed name is "Melléklet " and the ending.
    void saveInFileEach(const QList<int> &numbers, const QString &nameEnding) const;

private:
    Papers(Program &program, TableFile ceg, Record bevezet);

    reports::Pages pagesOf(const QString &layout, const QList<Record> &rows) const;
    QString askPath(const QString &name) const;
    void save(const QString &path, const QString &title, const reports::Pages &pages) const;

    Program &m_program;
    TableFile m_ceg;
    Record m_client;
    Record m_bevezet; ///< the answers of the policy's introduction
};
