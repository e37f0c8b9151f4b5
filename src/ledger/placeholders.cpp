/*
 * Puts account numbers and names into text, preferring the client's own over the sample's. Each
 * lookup goes by `fkod`, and the functions differ in what makes them fall back to the sample: the
 * number alone, the name alone, or either of them.
 */
#include "placeholders.h"

#include "shell/text.h"

namespace {

AccountGroup own(const Record &account)
{
    return {account.text("ffok").trimmed(), account.text("ffoknev").trimmed()};
}

AccountGroup sample(const Record &account)
{
    return {account.text("mfok").trimmed(), account.text("mfoknev").trimmed()};
}

AccountGroup byNumber(const Record &account)
{
    // The own number decides for the pair, so a number and a name from different sides are not
    // mixed.
    return own(account).number.isEmpty() ? sample(account) : own(account);
}

QString inForm(QChar form, const Record &account)
{
    constexpr int column = 8;
    const AccountGroup shown = byNumber(account);
    const QString number = shown.number + u'.';
    switch (form.unicode()) {
    case u'F':
        // Exactly 8 characters, cut if need be: "381." gets four blanks, while "38110001." loses
        // its dot. The form `M` pads in the same way but does not cut.
        return number.leftJustified(column, u' ', true);
    case u'G':
        return number;
    case u'N':
        // Here the name decides for itself, so an own name is used even without an own number.
        return own(account).name.isEmpty() ? sample(account).name : own(account).name;
    case u'M':
        return number.leftJustified(column) + shown.name;
    case u'O':
        return shown.title();
    default:
        return {};
    }
}

} // namespace

QString fokkodol(const QString &szoveg, const Table &mfokszam, const Edition &edition)
{
    // Every second piece is a placeholder, but for a last one that no sign closes.
    const QStringList pieces = withoutEdgeBlanks(szoveg).split(u'&');
    QString text;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces[i];
        // "a&F381&b" splits into "a", "F381" and "b", and the middle piece gives the form `F` and
        // the key "381". For "&&" the piece and the key are both empty, and the lookup is skipped,
        // so front() is not called on an empty piece.
        const QString key = piece.mid(1);
        if (i % 2 == 0)
            text += piece;
        else if (i == pieces.size() - 1)
            text += u'&' + piece;
        else if (const Record *account = key.isEmpty() ? nullptr : mfokszam.find("fkod", key))
            text += inForm(piece.front(), *account);
        else if (edition.keepsUnknownAccountKeys)
            text += key;
    }
    return text;
}

AccountGroup accountGroup(const Table &mfokszam, const QString &key, const QString &defaultName)
{
    const Record *account = mfokszam.find("fkod", key);
    if (!account)
        return {key, defaultName};
    // A missing own name selects the sample here, and a missing own number does so in byNumber();
    // hence the own pair appears only when complete.
    return own(*account).name.isEmpty() ? sample(*account) : byNumber(*account);
}

QString accountNumber(const Table &mfokszam, const QString &key)
{
    const Record *account = mfokszam.find("fkod", key);
    return account ? byNumber(*account).number : key;
}
