#pragma once

#include "page.h"
#include "platform/tables/table.h"

#include <QHash>

#include <memory>

namespace reports {

struct Layout;

/// What a layout may print beside the current row's columns, by name.
using Values = QHash<QString, QString>;

/// The pages of a document, made by running layouts over rows.
class Report
{
public:
    /// `values` are at hand in every run.
    Report(QString layoutFolder, Values values, int firstPageNumber);

    /// Adds the run's pages, whose numbers follow on. A run without rows adds none. Throws FileError.
    Report &run(const QString &layoutName, const QList<Record> &rows, const Values &ownValues = {});

    const Pages &pages() const { return m_pages; }

private:
    QString m_layoutFolder;
    Values m_values;
    int m_nextNumber;
    Pages m_pages;
    /// Each layout is read once, however many runs it makes.
    QHash<QString, std::shared_ptr<const Layout>> m_layouts;
};

} // namespace reports
