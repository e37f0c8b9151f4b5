#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <memory>
#include <variant>

/// A column of a table.
struct Field
{
    enum Type : char { Character = 'C', Numeric = 'N', Logical = 'L', Date = 'D', Memo = 'M' };

    static Field text(const QString &name, int width) { return {name, Character, width}; }
    static Field number(const QString &name, int width, int decimals = 0) { return {name, Numeric, width, decimals}; }
    static Field logical(const QString &name) { return {name, Logical, 1}; }
    static Field date(const QString &name) { return {name, Date, 8}; }
    static Field memo(const QString &name) { return {name, Memo, 4}; }

    bool operator==(const Field &) const = default;

    QString name; ///< in lower case
    Type type = Character;
    int width = 0;
    int decimals = 0;
};

/// The content of a cell. Read as another type than its own it is converted, or else empty.
class Value
{
public:
    Value() = default;
    Value(QString text)
        : m_content(std::move(text))
    {}
    Value(const char *text)
        : Value(QString(text))
    {}
    Value(double number)
        : m_content(number)
    {}
    Value(int number)
        : Value(double(number))
    {}
    Value(bool flag)
        : m_content(flag)
    {}
    Value(QDate date)
        : m_content(date)
    {}

    QString text() const;
    double real() const;
    int number() const;
    bool flag() const;
    QDate date() const;

    bool operator==(const Value &) const = default;

private:
    std::variant<QString, double, bool, QDate> m_content;
};

/// Values by column name, as in `{{"lap", "B01"}, {"lkesz", true}}`.
using Cells = QList<std::pair<QString, Value>>;

struct TableLayout;

/// A row. Columns are reached by name; one that the table lacks reads as empty, and cannot be set.
class Record
{
public:
    /// A row without columns: everything reads as empty.
    Record();

    bool has(const QString &column) const;
    const QList<Field> &fields() const;

    Value value(const QString &column) const;
    /// Character columns come without the blanks that pad them in the file.
    QString text(const QString &column) const { return value(column).text(); }
    /// The text as it is stored: filled with blanks to its column's width.
    QString padded(const QString &column) const;
    int number(const QString &column) const { return value(column).number(); }
    double real(const QString &column) const { return value(column).real(); }
    bool flag(const QString &column) const { return value(column).flag(); }
    QDate date(const QString &column) const { return value(column).date(); }

    /// Stores what the column can hold of the value: a text is cut to its width, a number rounded to its decimals.
    /// Throws FileError when the column is missing or the number is too wide for it.
    void set(const QString &column, const Value &value);
    void set(const Cells &cells);

    /// In the order of fields().
    const QList<Value> &values() const { return m_values; }

    bool operator==(const Record &other) const { return fields() == other.fields() && m_values == other.m_values; }

private:
    friend class Table;
    Record(std::shared_ptr<const TableLayout> layout, QList<Value> values);

    std::shared_ptr<const TableLayout> m_layout;
    QList<Value> m_values;
};

/// A whole table in memory, in the order in which its rows were added. A value: copies are cheap and independent.
class Table
{
public:
    Table(const QString &name, const QList<Field> &fields);

    const QString &name() const;
    const QList<Field> &fields() const;
    /// Null when the table has no such column.
    const Field *field(const QString &column) const;
    bool has(const QString &column) const { return field(column); }

    /// Appends the column with the same value in every row, unless the table has one of that name. True if it did.
    bool addColumn(const Field &field, const Value &initial = {});
    /// Makes a character column at least so wide, keeping its contents.
    void widen(const QString &column, int width);

    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    Record &operator[](qsizetype row) { return m_rows[row]; }
    const Record &operator[](qsizetype row) const { return m_rows[row]; }
    auto begin() { return m_rows.begin(); }
    auto end() { return m_rows.end(); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    /// The row of a one-record table. Throws FileError when there is none.
    Record &record();
    const Record &record() const;

    /// The first row that holds exactly the key, or null.
    Record *find(const QString &column, const QString &key);
    const Record *find(const QString &column, const QString &key) const;

    Record &append(const Cells &cells = {});
    /// Appends values that stand in the order of fields() and already have their columns' types.
    void appendValues(QList<Value> values);

    /// Removed rows are gone for good: a table is always written packed.
    template <typename Predicate>
    qsizetype removeIf(Predicate predicate)
    {
        return m_rows.removeIf(predicate);
    }
    void removeAt(qsizetype row) { m_rows.removeAt(row); }
    void clear() { m_rows.clear(); }

    bool operator==(const Table &other) const { return fields() == other.fields() && m_rows == other.m_rows; }

private:
    void setFields(const QList<Field> &fields);

    std::shared_ptr<const TableLayout> m_layout;
    QList<Record> m_rows;
};
