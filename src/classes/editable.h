#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>
#include <variant>

/// A one-line box or a text editor, as the editing actions see it.
class Editable
{
public:
    /// Nothing when the control is neither.
    static std::optional<Editable> of(QWidget *control);

    /// Calls the function with the QLineEdit or the QPlainTextEdit, for what the two have under one name.
    auto visit(const auto &function) const { return std::visit(function, m_control); }

    bool isReadOnly() const;
    bool canUndo() const;
    bool canRedo() const;
    QString selectedText() const;
    /// The line of the caret, on the screen.
    QRect caretLine() const;

    /// Selects the next occurrence, going on from the start at the end. False when there is none at all.
    bool find(const QString &what, Qt::CaseSensitivity cases) const;
    int count(const QString &what, Qt::CaseSensitivity cases) const;

    // Each of these is one step to undo. False, with nothing changed, when a box cannot hold the result.

    bool replaceSelection(const QString &with) const;
    bool replaceAll(const QString &what, const QString &with, Qt::CaseSensitivity cases) const;

private:
    using Control = std::variant<QLineEdit *, QPlainTextEdit *>;

    explicit Editable(Control control)
        : m_control(control)
    {}

    QLineEdit *box() const;
    QPlainTextEdit *editor() const { return std::get<QPlainTextEdit *>(m_control); }
    QString text() const;
    int selectionEnd() const;
    void select(qsizetype start, qsizetype length) const;

    Control m_control;
};
