#pragma once

#include "findform.h"

#include <QPointer>

class QMenu;

/// Fills the popup of "Szerkesztés", which then owns it. A form is a window of its own and loses the focus to a click
/// on the menu bar, so the bars act on the control that had the focus last, and give the focus back.
class EditPad : public QObject
{
public:
    explicit EditPad(QMenu *popup);

    /// The bars whose keys the boxes and editors do not answer by themselves.
    const QList<QAction *> &formKeys() const { return m_formKeys; }

private:
    using Condition = std::function<bool(const Editable &)>;

    QAction *addBar(const QString &caption, const QKeySequence &key, const Condition &applies,
                    const std::function<void(Editable)> &action);
    std::optional<Editable> target() const;
    void find(FindForm::Purpose purpose, Editable target);
    void giveFocusBack();

    QMenu *m_popup;
    QPointer<Form> m_form; ///< the modeless form that had the focus last
    QList<QAction *> m_formKeys;
    Search m_search;
};
