/*
 * Reads a client's answers from a TOML file and gives them, field by field, to the pass through
 * the chapters. The constructor sorts the values of a chapter by their TOML type into options,
 * ticks, values, edits and rows. The lookups go through asked(), which notes chapter and field in
 * m_asked, and what is found lacking is gathered in m_unanswered; so unasked() tells something
 * only once the pass has run. The client's chart of accounts is derived here too, from the sample
 * chart, as are the changes to proposed texts.
 */
#include "profile.h"

#include "chapters/editor/listview.h"
#include "clients/schema.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>

#include <toml++/toml.h>

namespace {

// A truth becomes "x" or an empty text, which is how Rows gives a tick: any text sets it, none
// clears it. A whole number becomes its digits, so an account number may stand without quotes. A
// fraction, a date or a nested table throws.
QString string(const toml::node &node)
{
    if (const auto *text = node.as_string())
        return QString::fromStdString(text->get());
    if (const auto *number = node.as_integer())
        return QString::number(number->get());
    if (const auto *truth = node.as_boolean())
        return truth->get() ? "x" : "";
    throw std::runtime_error("a value is neither a text, a number nor a truth");
}

QString keyOf(const toml::key &key)
{
    return QString::fromStdString(std::string(key.str()));
}

// A name that is absent and one that holds something other than a table both give null here, and
// both throw.
const toml::table &tableOf(const toml::table &file, const char *name)
{
    if (const toml::table *table = file[name].as_table())
        return *table;
    throw std::runtime_error(std::string("there is no [") + name + "]");
}

/// Whether the box stands behind the option that is chosen, on its line.
bool isChosen(const Entry &box)
{
    // The middle of the option has to lie within the height of the box: a box from 40 to 60 goes
    // with an option centred at 50, not with one at 80. Both positions are relative to the parent,
    // so this holds for options that are its direct children.
    for (const QRadioButton *option : box.parentWidget()->findChildren<QRadioButton *>()) {
        if (option->isChecked() && option->geometry().center().y() >= box.geometry().top()
            && option->geometry().center().y() <= box.geometry().bottom())
            return true;
    }
    return false;
}

/// As much as a column of the own chart holds, as its table declares it.
int widthOf(const QString &column)
{
    // The widths come from the 2024 edition, also for a profile of zentavir20.
    const Edition edition = zentavir24().edition;
    for (const Field &field : schemaOf(edition, "fokszam").fields(edition)) {
        if (field.name == column)
            return field.width;
    }
    // The column names are written in the code, not in a profile, hence a logic_error. The handler
    // in chart() takes only runtime_error, so this one passes it without the profile's name.
    throw std::logic_error(("the own chart has no column " + column).toStdString());
}

// The test for emptiness is needed because all_of holds for an empty text. Only the digits 0 to 9
// count; QChar::isDigit() would also accept those of other scripts.
bool isAccountNumber(const QString &number)
{
    return !number.isEmpty() && number.size() <= widthOf("fokszam")
           && std::ranges::all_of(number, [](QChar digit) { return digit >= u'0' && digit <= u'9'; });
}

} // namespace

// The order matters: first the sample is thinned out by without, then the own accounts join, and
// only the finished chart tells which accounts are summaries. A sample row whose number is not a
// usable one is left out silently, while such an own account throws.
QList<Account> chartOf(const QList<Account> &sample, const QStringList &without, const QList<Account> &own)
{
    QList<Account> chart;
    std::ranges::copy_if(sample, std::back_inserter(chart),
                         [](const Account &account) { return isAccountNumber(account.fokszam); });
    // All numbers are checked before any account is removed. So without may list both 38 and 381,
    // although removing 38 takes 381 along.
    for (const QString &number : without) {
        if (!std::ranges::any_of(chart, [&](const Account &account) { return account.fokszam == number; }))
            throw std::runtime_error(("chart.without: " + number + " is no account of the sample chart").toStdString());
    }
    // An account goes together with those below it: 38 removes 38, 381 and 3811, but not 39.
    chart.removeIf([&](const Account &account) {
        return std::ranges::any_of(without, [&](const QString &number) { return account.fokszam.startsWith(number); });
    });
    for (const Account &account : own) {
        if (!isAccountNumber(account.fokszam))
            throw std::runtime_error(("chart.own: \"" + account.fokszam + "\" is not a number of at most "
                                      + QString::number(widthOf("fokszam")) + " digits")
                                         .toStdString());
        if (account.foknev.trimmed().isEmpty() || account.foknev.size() > widthOf("foknev"))
            throw std::runtime_error(("chart.own: " + account.fokszam + " needs a name of at most "
                                      + QString::number(widthOf("foknev")) + " characters")
                                         .toStdString());
        // The chart grows within this loop, so two own accounts of the same number are caught as
        // well. A number that without has removed is free again and may return under another name.
        if (std::ranges::any_of(chart, [&](const Account &other) { return other.fokszam == account.fokszam; }))
            throw std::runtime_error(("chart.own: the chart has " + account.fokszam + " already").toStdString());
        chart.append(account);
    }
    // Numbers are compared as texts, which puts an account right before those below it: 1, 11,
    // 114, 12, 2.
    std::ranges::stable_sort(chart, {}, &Account::fokszam);
    // An account is a summary if a longer number begins with its own. With 38 and 381 in the
    // chart, 38 is one; once 381 and all others below 38 are removed, 38 becomes a posting
    // account. Whatever konyvel held before is overwritten.
    for (Account &account : chart) {
        const bool heads = std::ranges::any_of(chart, [&](const Account &other) {
            return other.fokszam.size() > account.fokszam.size() && other.fokszam.startsWith(account.fokszam);
        });
        account.konyvel = heads ? summaryAccount : postingAccount;
    }
    return chart;
}

// The edits are applied in turn, each to the lines that the earlier ones left, and each to the
// first line that matches. A beginning that no line has throws, so an edit cannot go unnoticed
// when the proposed text changes.
QString edited(const QString &text, const QList<ParagraphEdit> &edits, const QString &where)
{
    QStringList lines = text.split(u'\n');
    for (const ParagraphEdit &edit : edits) {
        const QString &beginning = edit.beginning;
        const auto found = std::ranges::find_if(lines, [&](const QString &line) { return line.startsWith(beginning); });
        if (found == lines.end())
            throw std::runtime_error((where + " has no paragraph that begins \"" + beginning + "\"").toStdString());
        const qsizetype line = found - lines.begin();
        // Cuts from the found line to the end, but keeps as many line breaks at the end as the
        // text had. They are counted before the cut: "A", empty, "B", "C", empty, cut at "B",
        // first leaves "A" and then gets its one empty line back.
        if (edit.toTheEnd) {
            qsizetype endingBreaks = 0;
            while (endingBreaks < lines.size() && lines.at(lines.size() - 1 - endingBreaks).isEmpty())
                ++endingBreaks;
            lines.resize(line);
            while (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            for (qsizetype breaks = 0; breaks < endingBreaks; ++breaks)
                lines.append(QString());
            continue;
        }
        // The replacement takes the place of the whole line, not just of the beginning that was
        // matched. An empty one means removal, so rewording to an empty text drops the paragraph
        // too.
        if (!edit.replacement.isEmpty()) {
            lines[line] = edit.replacement;
            continue;
        }
        // From here on, line is the index of the paragraph that followed the removed one. Dropping
        // "B" from "A", empty, "B", empty, "C" leaves two empty lines side by side, and one goes.
        // In "A", empty, "B", "C" the empty line stays, since it now parts "A" from "C".
        lines.removeAt(line);
        // The empty line that parted it from its neighbours goes with it.
        if (line > 0 && lines.at(line - 1).isEmpty() && (line == lines.size() || lines.at(line).isEmpty()))
            lines.removeAt(line - 1);
        else if (line == 0 && !lines.isEmpty() && lines.first().isEmpty())
            lines.removeFirst();
    }
    return lines.join(u'\n');
}

Profile::Profile(const QString &folder, const QString &name)
    : m_name(name)
{
    const QString path = folder + u'/' + name + ".toml";
    if (!QFileInfo::exists(path))
        throw std::runtime_error(("there is no profile " + name + " in " + folder).toStdString());
    try {
        const toml::table file = toml::parse_file(path.toStdString());
        // Any other program, and none at all, means the 2024 edition.
        m_edition = file["program"].value_or(std::string()) == "zentavir20" ? 2020 : 2024;
        m_year = int(file["year"].value_or(0));
        if (m_year == 0)
            throw std::runtime_error("there is no year");
        // The date has to stand without quotes, as 2024-12-31, since a quoted one is a text to
        // TOML.
        const std::optional<toml::date> date = file["date"].value<toml::date>();
        if (!date)
            throw std::runtime_error("there is no date");
        m_date = QDate(date->year, date->month, date->day);
        const toml::table &client = tableOf(file, "client");
        if (!client.contains("ukod"))
            throw std::runtime_error("the client has no code, ukod");
        // The table gives its keys sorted, not in the order of the file, so ukod is put first by
        // hand and passed over in the loop.
        m_client.append({"ukod", string(*client.get("ukod"))});
        for (const auto &[key, value] : client) {
            if (key != "ukod")
                m_client.append({keyOf(key), string(value)});
        }
        const toml::table &documents = tableOf(file, "documents");
        m_firm = string(*documents.get("nev"));
        m_town = string(*documents.get("varos"));
        if (const toml::array *words = file["words"].as_array()) {
            for (const toml::node &word : *words)
                m_words.append(string(word));
        }

        const toml::table &chart = tableOf(file, "chart");
        // Without this check a misspelt key would be ignored, and the chart would quietly keep or
        // lack accounts.
        for (const auto &[key, value] : chart) {
            if (key != "from" && key != "without" && key != "own")
                throw std::runtime_error("chart." + std::string(key.str()) + " is none of from, without and own");
        }
        if (chart["from"].value_or(std::string()) != "sample")
            throw std::runtime_error("chart.from is not \"sample\", the chart that a client's own starts from");
        // The view is false if the key is absent, so without and own may be left out, but may not
        // be of another type.
        if (const toml::node_view without = chart["without"]) {
            if (!without.is_array())
                throw std::runtime_error("chart.without is not a list of numbers");
            for (const toml::node &number : *without.as_array())
                m_without.append(string(number));
        }
        if (const toml::node_view own = chart["own"]) {
            if (!own.is_array())
                throw std::runtime_error("chart.own is not a list of accounts");
            for (const toml::node &row : *own.as_array()) {
                const toml::table *account = row.as_table();
                // Two entries with both names present leave no room for a third. In particular
                // konyvel cannot be given, since chartOf() derives it.
                if (!account || account->size() != 2 || !account->contains("fokszam") || !account->contains("foknev"))
                    throw std::runtime_error("an account of chart.own is not { fokszam = ..., foknev = ... }");
                m_ownAccounts.append({string(*account->get("fokszam")), string(*account->get("foknev")), {}});
            }
        }

        for (const auto &[chapterKey, node] : tableOf(file, "chapters")) {
            Chapter &chapter = m_chapters[keyOf(chapterKey)];
            const toml::table *fields = node.as_table();
            if (!fields)
                throw std::runtime_error(("chapters." + keyOf(chapterKey) + " is not a table").toStdString());
            for (const auto &[fieldKey, value] : *fields) {
                const QString field = keyOf(fieldKey);
                // Has to come before the branch for arrays, which would read the names as rows of
                // a list.
                if (field == u"ticked" && value.is_array()) {
                    // Makes the list complete: tick() answers false for a box that is not named,
                    // rather than reporting it.
                    chapter.listsTicked = true;
                    for (const toml::node &tick : *value.as_array())
                        chapter.ticks.insert(string(tick), true);
                } else if (const auto *option = value.as_integer())
                    chapter.options.insert(field, int(option->get()));
                else if (const auto *tick = value.as_boolean())
                    chapter.ticks.insert(field, tick->get());
                else if (const auto *text = value.as_string())
                    chapter.values.insert(field, QString::fromStdString(text->get()));
                else if (const toml::table *edit = value.as_table()) {
                    const toml::array *drop = (*edit)["drop"].as_array();
                    const toml::table *reword = (*edit)["reword"].as_table();
                    const toml::node *cut = (*edit).get("cut");
                    // The size must equal the number of keys that were recognised with the right
                    // type. For { drop = "x" } the size is 1 but the sum 0, as drop is no array,
                    // and so it throws.
                    if (edit->size() != (drop ? 1U : 0U) + (reword ? 1U : 0U) + (cut ? 1U : 0U) || edit->empty())
                        throw std::runtime_error(
                            (field + " holds a table other than { drop = [...], reword = { ... }, cut = \"...\" }")
                                .toStdString());
                    QList<ParagraphEdit> &edits = chapter.edits[field];
                    // Rewordings come first, then the drops, then the cut, in whatever order the
                    // file has them. A drop must therefore name a reworded paragraph by its new
                    // beginning.
                    if (reword) {
                        for (const auto &[beginning, replacement] : *reword)
                            edits.append({keyOf(beginning), string(replacement)});
                    }
                    if (drop) {
                        for (const toml::node &beginning : *drop)
                            edits.append({string(beginning), {}});
                    }
                    if (cut)
                        edits.append({string(*cut), {}, true});
                } else if (const toml::array *rows = value.as_array()) {
                    Rows &list = chapter.rows[field];
                    for (const toml::node &row : *rows) {
                        const toml::table *cells = row.as_table();
                        if (!cells)
                            throw std::runtime_error(("a row of " + field + " is not a table").toStdString());
                        QHash<QString, QString> &columns = list.emplace_back();
                        for (const auto &[column, cell] : *cells)
                            columns.insert(keyOf(column), string(cell));
                    }
                } else {
                    throw std::runtime_error((field + " has a value of no use").toStdString());
                }
            }
        }
    } catch (const toml::parse_error &error) {
        // A parse_error is itself a runtime_error, so it has to be caught first, or the line in
        // the file would be lost from the message.
        throw std::runtime_error(path.toStdString() + ":" + std::to_string(error.source().begin.line) + ": "
                                 + std::string(error.description()));
    } catch (const std::runtime_error &error) {
        throw std::runtime_error(path.toStdString() + ": " + error.what());
    }
}

QStringList Profile::namesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList({"*.toml"}, QDir::Files, QDir::Name);
    // Five characters are the length of ".toml", which the constructor appends again.
    for (QString &name : names)
        name.chop(5);
    return names;
}

// No names means all profiles of the folder, in the order of their names. The first one that
// cannot be read throws, and none are returned.
QList<Profile> Profile::readAll(const QString &folder, QStringList names)
{
    if (names.isEmpty())
        names = namesIn(folder);
    QList<Profile> profiles;
    for (const QString &name : names)
        profiles.append(Profile(folder, name));
    return profiles;
}

const Assembly &Profile::program() const
{
    // Each assembly is built once, at the first call, and lives until the program ends, so the
    // reference outlasts the profile.
    static const Assembly assembly24 = zentavir24();
    static const Assembly assembly20 = zentavir20();
    return is2024() ? assembly24 : assembly20;
}

QList<Account> Profile::chart(const Table &sample) const
{
    QList<Account> accounts;
    for (const Record &account : sample)
        accounts.append({account.text("mfok"), account.text("mfoknev"), {}});
    // chartOf() does not know whose chart it makes, so the name of the profile is added here.
    try {
        return chartOf(accounts, m_without, m_ownAccounts);
    } catch (const std::runtime_error &error) {
        throw std::runtime_error(m_name.toStdString() + ": " + error.what());
    }
}

const Profile::Chapter &Profile::asked(const QString &chapter, const QString &field) const
{
    // Noted before the lookup, whether or not there is an answer. A chapter that the profile lacks
    // gives the shared empty one, so callers need no check for null.
    m_asked.insert(chapter + u'.' + field);
    static const Chapter none;
    const auto found = m_chapters.constFind(chapter);
    return found == m_chapters.cend() ? none : *found;
}

std::optional<int> Profile::option(const QString &chapter, const Csop &question) const
{
    // A question goes by the name of its tx box, not by its own.
    const QString field = question.tx()->objectName();
    if (const QHash<QString, int> &options = asked(chapter, field).options; options.contains(field))
        return options.value(field);
    // The captions are listed in the gap, as "chapter.field: Yes / No", to show what there is to
    // choose from.
    QStringList captions;
    for (const QRadioButton *option : question.findChildren<QRadioButton *>())
        captions.append(option->text().simplified());
    missing(chapter, field, captions.join(" / "));
    return {};
}

// An answer for the box itself comes first, then the false that a ticked list implies. Otherwise
// the gap is noted and nothing is returned, which the pass takes as ticked.
std::optional<bool> Profile::tick(const QString &chapter, const QCheckBox &box) const
{
    const Chapter &answers = asked(chapter, box.objectName());
    if (answers.ticks.contains(box.objectName()))
        return answers.ticks.value(box.objectName());
    if (answers.listsTicked)
        return false;
    missing(chapter, box.objectName(), box.text().simplified());
    return {};
}

std::optional<QString> Profile::value(const QString &chapter, const Entry &box) const
{
    if (const QHash<QString, QString> &values = asked(chapter, box.objectName()).values;
        values.contains(box.objectName()))
        return values.value(box.objectName());
    // What the program has put there may stay, and the box of an option that is not chosen may stay empty.
    if (box.text().isEmpty() && (!qobject_cast<const Csop *>(box.parentWidget()) || isChosen(box)))
        missing(chapter, box.objectName(), "");
    return {};
}

std::optional<QString> Profile::text(const QString &chapter, const QPlainTextEdit &editor) const
{
    const Chapter &answers = asked(chapter, editor.objectName());
    if (answers.values.contains(editor.objectName()))
        return answers.values.value(editor.objectName());
    // The edits work on what the editor holds at this moment, so the proposal has to be taken
    // before. An empty editor has no paragraph to find, and edited() would throw.
    if (answers.edits.contains(editor.objectName()))
        return edited(editor.toPlainText(), answers.edits.value(editor.objectName()),
                      chapter + u'.' + editor.objectName());
    return {};
}

Rows Profile::rows(const QString &chapter, const chapter::ListView &list) const
{
    // A list without rows in the profile gives none and is not reported as a gap.
    return asked(chapter, list.objectName()).rows.value(list.objectName());
}

QStringList Profile::listedTexts() const
{
    QStringList texts;
    for (const Chapter &chapter : m_chapters) {
        for (const Rows &rows : chapter.rows) {
            for (const QHash<QString, QString> &row : rows) {
                for (const QString &value : row) {
                    // Only values with a letter in them count, so plain numbers and dates in
                    // digits are passed over. A text that stands in several rows is listed once.
                    if (value.contains(QRegularExpression(R"(\p{L})")) && !texts.contains(value))
                        texts.append(value);
                }
            }
        }
    }
    return texts;
}

void Profile::missing(const QString &chapter, const QString &field, const QString &shown) const
{
    // The pass may ask for a field more than once, as it goes over the ticks of a page twice, but
    // the gap is listed once.
    if (const QString name = chapter + u'.' + field + ": " + shown; !m_unanswered.contains(name))
        m_unanswered.append(name);
}

// What remains is a name that no page asked for, such as a misspelt one or one on a page that was
// not reached. Boxes named in ticked are checked one by one, like the others.
QStringList Profile::unasked() const
{
    QStringList names;
    for (const auto &[form, chapter] : m_chapters.asKeyValueRange()) {
        QStringList fields = chapter.options.keys() + chapter.ticks.keys() + chapter.values.keys()
                             + chapter.edits.keys() + chapter.rows.keys();
        for (const QString &field : fields) {
            if (!m_asked.contains(form + u'.' + field))
                names.append(form + u'.' + field);
        }
    }
    // Hashes give their keys in no fixed order; sorting makes the list the same from run to run.
    names.sort();
    return names;
}
