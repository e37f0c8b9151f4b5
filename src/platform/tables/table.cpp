/*
 * Rows and their table share one constant description of the columns, and a name is turned into a
 * position there before the plain list of values is touched. What is set by name passes through
 * checked(), so a cell holds just what its column can store, while appendValues() takes its values
 * as they come. A change of columns builds a new description and hands it to every row of the
 * table, so rows copied out earlier keep the columns that they had.
 */
#include "table.h"

#include "fileerror.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>

/// What a table and its rows share.
struct TableLayout
{
    TableLayout(QString name, QList<Field> fields)
        : name(std::move(name))
        , fields(std::move(fields))
    {
        // Goes backwards because insert() replaces an earlier entry: of two columns with the same
        // name the first one is found.
        for (qsizetype i = this->fields.size() - 1; i >= 0; --i)
            positions.insert(this->fields.at(i).name, i);
    }

    qsizetype position(const QString &column) const { return positions.value(column, -1); }

    qsizetype requiredPosition(const QString &column) const
    {
        const qsizetype found = position(column);
        if (found < 0)
            throw FileError(FileError::Damaged, fileName(), "hiányzó oszlop: " + column);
        return found;
    }

    QString fileName() const { return name + ".dbf"; }

    QString name;
    QList<Field> fields;
    QHash<QString, qsizetype> positions;
};

namespace {

QString withoutPadding(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// The result has the column's own type, so an empty value becomes 0 in a numeric column and false
// in a logical one.
Value fitted(const Field &field, const Value &value)
{
    switch (field.type) {
    case Field::Character:
        // Cut first, then stripped: in a width of 5 "ab   cd" is cut to "ab   " and stored as
        // "ab".
        return withoutPadding(value.text().left(field.width));
    case Field::Memo:
        return value.text();
    case Field::Numeric: {
        // With two decimals 1.256 is scaled to 125.6, rounded to 126 and stored as 1.26.
        const double scale = std::pow(10, field.decimals);
        return std::round(value.real() * scale) / scale + 0.0; // the sum turns a negative zero into a plain one
    }
    case Field::Logical:
        return value.flag();
    case Field::Date:
        return value.date();
    }
    Q_UNREACHABLE();
}

/// What the column holds of the value; a number that it cannot hold is refused.
Value checked(const TableLayout &layout, const Field &field, const Value &value)
{
    const Value stored = fitted(field, value);
    // The width covers sign, point and decimals: 1234.5 with two decimals is written "1234.50",
    // seven characters, and does not fit a width of 6.
    if (field.type == Field::Numeric
        && (!std::isfinite(stored.real()) || QString::number(stored.real(), 'f', field.decimals).size() > field.width))
        throw FileError(FileError::Unwritable, layout.fileName(), "túl nagy szám: " + field.name);
    return stored;
}

} // namespace

QString Value::text() const
{
    if (const auto *number = std::get_if<double>(&m_content)) {
        // Most numbers are whole ones, which 'g' writes with all their digits below 1e15, as an integer is written.
        if (std::abs(*number) < 1e15 && *number == std::trunc(*number))
            return QString::number(qint64(*number));
        // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 reads "0.3".
        return QString::number(*number, 'g', 15);
    }
    const auto *text = std::get_if<QString>(&m_content);
    // Flags and dates have no text form here and read as empty.
    return text ? *text : QString();
}

double Value::real() const
{
    if (const auto *text = std::get_if<QString>(&m_content)) {
        const double parsed = text->toDouble();
        return std::isfinite(parsed) ? parsed : 0;
    }
    const auto *number = std::get_if<double>(&m_content);
    return number ? *number : 0;
}

int Value::number() const
{
    // Clamped before the cast, since a double beyond the range of int has no defined conversion:
    // 3e9 gives 2147483647.
    return int(std::clamp<double>(std::round(real()), INT_MIN, INT_MAX));
}

bool Value::flag() const
{
    const auto *flag = std::get_if<bool>(&m_content);
    return flag && *flag;
}

QDate Value::date() const
{
    const auto *date = std::get_if<QDate>(&m_content);
    return date ? *date : QDate();
}

Record::Record()
    : m_layout(std::make_shared<TableLayout>(QString(), QList<Field>()))
{}

Record::Record(std::shared_ptr<const TableLayout> layout, QList<Value> values)
    : m_layout(std::move(layout))
    , m_values(std::move(values))
{}

bool Record::has(const QString &column) const
{
    return m_layout->position(column) >= 0;
}

const QList<Field> &Record::fields() const
{
    return m_layout->fields;
}

Value Record::value(const QString &column) const
{
    // A missing column has position -1, for which QList::value() returns an empty Value.
    return m_values.value(m_layout->position(column));
}

QString Record::padded(const QString &column) const
{
    // A missing column gives a default Field of width 0, and so an empty text.
    const Field field = fields().value(m_layout->position(column));
    return field.type == Field::Character ? text(column).leftJustified(field.width) : text(column);
}

void Record::set(const QString &column, const Value &value)
{
    const qsizetype position = m_layout->requiredPosition(column);
    m_values[position] = checked(*m_layout, fields().at(position), value);
}

void Record::set(const Cells &cells)
{
    // Stored one by one: when a cell is refused, those before it in the list stay changed.
    for (const auto &[column, value] : cells)
        set(column, value);
}

Table::Table(const QString &name, const QList<Field> &fields)
    : m_layout(std::make_shared<TableLayout>(name, fields))
{}

const QString &Table::name() const
{
    return m_layout->name;
}

const QList<Field> &Table::fields() const
{
    return m_layout->fields;
}

const Field *Table::field(const QString &column) const
{
    const qsizetype position = m_layout->position(column);
    // Points into the current layout, so it must not be kept across addColumn() or widen(), which
    // replace that.
    return position < 0 ? nullptr : &fields().at(position);
}

bool Table::addColumn(const Field &field, const Value &initial)
{
    if (has(field.name))
        return false;
    // Checked before anything changes, so a refused value leaves the table as it was.
    const Value stored = checked(*m_layout, field, initial);
    setFields(fields() + QList{field});
    for (Record &row : m_rows)
        row.m_values.append(stored);
    return true;
}

void Table::widen(const QString &column, int width)
{
    QList<Field> widened = fields();
    Field &field = widened[m_layout->requiredPosition(column)];
    // Never narrows, which would leave texts longer than their column.
    field.width = std::max(field.width, width);
    setFields(widened);
}

void Table::setFields(const QList<Field> &fields)
{
    m_layout = std::make_shared<TableLayout>(name(), fields);
    // Looping over the non-const list detaches it, so a copy of the table keeps its rows with the
    // old layout.
    for (Record &row : m_rows)
        row.m_layout = m_layout;
}

Record &Table::record()
{
    // The const overload returns a place inside the list, and writing there would also change a
    // copy that still shares it.
    m_rows.detach();
    return const_cast<Record &>(std::as_const(*this).record());
}

const Record &Table::record() const
{
    if (isEmpty())
        throw FileError(FileError::Damaged, m_layout->fileName(), "hiányzik a rekordja");
    return m_rows.first();
}

Record *Table::find(const QString &column, const QString &key)
{
    // Has to come before the search: detaching later would move the rows away from the pointer
    // found.
    m_rows.detach();
    return const_cast<Record *>(std::as_const(*this).find(column, key));
}

const Record *Table::find(const QString &column, const QString &key) const
{
    const qsizetype position = m_layout->position(column);
    if (position < 0)
        return nullptr;
    // Character cells are kept without trailing blanks, so the key "B01  " has to become "B01" to
    // match.
    const QString wanted = withoutPadding(key);
    const auto found =
        std::ranges::find(m_rows, wanted, [=](const Record &row) { return row.m_values[position].text(); });
    return found == m_rows.end() ? nullptr : &*found;
}

Record &Table::append(const Cells &cells)
{
    Record row(m_layout, {});
    row.m_values.reserve(fields().size());
    // set() writes to existing positions, so every column needs a value first.
    for (const Field &field : fields())
        row.m_values.append(fitted(field, {}));
    // Still outside the table: if a cell is refused, no half-filled row is added.
    row.set(cells);
    return m_rows.emplaceBack(std::move(row));
}

void Table::appendValues(QList<Value> values)
{
    Q_ASSERT(values.size() == fields().size());
    m_rows.append(Record(m_layout, std::move(values)));
}
