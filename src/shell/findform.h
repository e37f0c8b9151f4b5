#pragma once

#include "classes/editable.h"
#include "classes/form.h"

class Entry;
class QCheckBox;
class QLabel;

/// What was last looked for, which the form offers again.
struct Search
{
    QString what;
    QString with;
    Qt::CaseSensitivity cases = Qt::CaseInsensitive;
};

/// The modal form of "Keresés..." and "Csere...". It stays open from one occurrence to the next.
class FindForm : public Sform
{
public:
    enum Purpose { Find, Replace };

    FindForm(const Screen &screen, Purpose purpose, Editable target, Search &search);

private:
    /// Reads the boxes and takes the step, whose answer is shown under them.
    void perform(QString (FindForm::*step)());
    QString findNext();
    QString replace();
    QString replaceAll();
    void uncoverCaret();

    Editable m_target;
    Search &m_search;
    Entry *m_what;
    Entry *m_with = nullptr;
    QCheckBox *m_matchCase;
    QLabel *m_answer;
};
