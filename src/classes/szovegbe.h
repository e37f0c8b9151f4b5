#pragma once

#include <QPlainTextEdit>

/// The editor of a memo. Memos hold CR LF and only what code page 1250 has; the conversion happens here.
class Szovegbe : public QPlainTextEdit
{
    Q_OBJECT
public:
    /// Where Esc leads, and where Up and Enter do with the caret at the very start. Without a target a key edits.
    struct Exits
    {
        QWidget *escape = nullptr;
        QWidget *up = nullptr;
        QWidget *enter = nullptr;
    };

    explicit Szovegbe(const QString &name);

    QString memo() const;
    /// Replaces the text, which cannot be undone, and puts the caret at its start.
    void setMemo(const QString &memo);
    void setExits(const Exits &exits) { m_exits = exits; }

signals:
    /// The user has changed the text.
    void edited();
    void left();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QWidget *exitFor(const QKeyEvent *event) const;

    Exits m_exits;
    bool m_settingMemo = false;
};
