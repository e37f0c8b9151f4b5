/*
 * Reads one TOML source and builds its table for one edition. The top-level settings decide the
 * fields, each top-level table is a row, and its entries become cells that are checked against
 * those fields, so the fields come first. A mistake ends the work through fail(), whose
 * SourceError names the path and the line; a source that this edition does not ship gives no
 * table.
 */
#include "source.h"

#include "platform/tables/codepage.h"
#include "platform/tables/files.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <toml++/toml.h>

namespace {

constexpr int keyWidth = 2;
constexpr int usualAlternatives = 4;
constexpr int mostAlternatives = 9;
constexpr QChar blankMark = u'·';
constexpr QChar breakMark = u'¶';

QString nameOf(const toml::key &key)
{
    return QString::fromStdString(std::string(key.str()));
}

/// Reads the whole source whatever the edition, so a mistake shows in a row that it does not ship too.
class Source
{
public:
    Source(QString path, int editionYear)
        : m_path(std::move(path))
        , m_year(editionYear)
    {}

    std::optional<Table> compile() const
    {
        const toml::table source = parsed();
        Table table(QFileInfo(m_path).completeBaseName(), fields(source));
        for (const auto &[key, node] : source) {
            if (node.is_table())
                addRow(table, nameOf(key), *node.as_table());
            else if (key != "key" && key != "alternatives" && key != "only" && key != "kept")
                fail(node, nameOf(key), "unknown setting");
        }
        return isShipped(source, "only") ? std::optional(table) : std::nullopt;
    }

private:
    toml::table parsed() const
    {
        // Parse errors take the same form as the other mistakes; what readFile() throws passes
        // through. Since fail() is marked as not returning, the function needs no return after the
        // catch.
        try {
            return toml::parse(readFile(m_path).toStdString());
        } catch (const toml::parse_error &error) {
            fail(error.source(), error.what());
        }
    }

    QList<Field> fields(const toml::table &source) const
    {
        QString key = "kod";
        if (const toml::node *setting = source.get("key")) {
            // A setting that is no text reads as empty, which the pattern refuses.
            key = QString::fromStdString(setting->value_or(std::string()));
            if (!key.contains(QRegularExpression("^[a-z]{1,10}$")))
                fail(*setting, "key", "must be a name of at most ten small letters");
        }
        int alternatives = usualAlternatives;
        if (const toml::node *setting = source.get("alternatives")) {
            alternatives = setting->value_or(0);
            if (alternatives < 1 || alternatives > mostAlternatives)
                fail(*setting, "alternatives", QString("must be a number from 1 to %1").arg(mostAlternatives));
        }

        // Four alternatives, the usual number, give the key and sz1 to sz4.
        QList fields{Field::text(key, keyWidth)};
        for (int alternative = 1; alternative <= alternatives; ++alternative)
            fields.append(Field::memo("sz" + QString::number(alternative)));
        return fields;
    }

    bool isShipped(const toml::table &part, const QString &place) const
    {
        // Without the setting, the part ships in each edition. The year is checked before it is
        // compared, so a mistyped one is an error and not a silent omission.
        const toml::node *only = part.get("only");
        if (only && !std::ranges::count(editionYears, only->value_or(0)))
            fail(*only, place, "must be the year of an edition");
        return !only || only->value_or(0) == m_year;
    }

    void addRow(Table &table, const QString &key, const toml::table &row) const
    {
        if (!key.contains(QRegularExpression(QString("^[0-9A-Za-z]{%1}$").arg(keyWidth))))
            fail(row, "row " + key, "a row's key has two digits or letters");

        Cells cells{{table.fields().first().name, key}};
        Cells overrides;
        for (const auto &[name, node] : row) {
            // The texts of the inner table 2020 are checked for each edition but used for that one
            // alone, where they follow the plain cells in the list.
            if (name == "2020" && node.is_table()) {
                for (const auto &[column, text] : *node.as_table())
                    overrides.append(cell(table, key + ".2020", nameOf(column), text));
            } else if (name != "only") {
                cells.append(cell(table, key, nameOf(name), node));
            }
        }
        if (isShipped(row, "row " + key + ", only"))
            table.append(m_year == 2020 ? cells + overrides : cells);
    }

    Cells::value_type cell(const Table &table, const QString &row, const QString &column, const toml::node &node) const
    {
        const QString place = "row " + row + ", " + column;
        // The key is not a memo field, so a cell cannot set it a second time.
        if (!table.has(column) || table.field(column)->type != Field::Memo)
            fail(node, place, "unknown cell");
        if (!node.is_string())
            fail(node, place, "must be a text in quotes");

        QString text = QString::fromStdString(node.as_string()->get());
        // Goes by whole code points, so that a character beyond the first 65536 is named once with
        // its full number.
        for (const char32_t code : text.toUcs4()) {
            const QString character = QString::fromUcs4(&code, 1);
            const QString number = "U+" + QString::number(code, 16).toUpper().rightJustified(4, u'0');
            if (storable(character) != character)
                fail(node, place, "code page 1250 lacks " + character + " (" + number + ")");
            // A carriage return is refused too; line breaks get theirs at the end.
            if (code != '\n' && QChar::category(code) == QChar::Other_Control)
                fail(node, place, "holds a tab or another control character (" + number + ")");
        }
        // Must run while the marks are still in the text: turned into blanks, they would be
        // trimmed as well.
        if (text != text.trimmed())
            fail(node, place, "begins or ends with a bare blank or line break; write · or ¶");
        // Refuses a mark with other text on both sides: a·b fails, ·a and a¶ pass.
        if (text.contains(QRegularExpression("[^·¶][·¶]+[^·¶]")))
            fail(node, place, "· and ¶ stand only at the very start or end");
        // The ¶ becomes a line feed first and then gets its carriage return with the others:
        // ·alma¶ ends up as a blank, alma, CR and LF.
        return {column, text.replace(blankMark, u' ').replace(breakMark, u'\n').replace("\n", "\r\n")};
    }

    [[noreturn]] void fail(const toml::node &node, const QString &place, const QString &mistake) const
    {
        fail(node.source(), place + ": " + mistake);
    }

    [[noreturn]] void fail(const toml::source_region &where, const QString &mistake) const
    {
        throw SourceError((m_path + u':' + QString::number(where.begin.line) + ": " + mistake).toStdString());
    }

    QString m_path;
    int m_year;
};

} // namespace

std::optional<Table> templateTable(const QString &sourcePath, int editionYear)
{
    return Source(sourcePath, editionYear).compile();
}
