#pragma once

#include <QDateTime>
#include <QStringList>
#include <QUrl>

#include <optional>

class QFileDialog;
class QPrinter;

/// What a file dialog is to ask for.
struct FileQuestion
{
    QString title;
    QString path;      ///< the folder that it opens in, with or without a proposed name behind it
    QString extension; ///< of the files that it offers, in lower case and without the dot
    QString kind;      ///< what it calls them; by default their extension
    QString button;    ///< the caption of the accepting button; by default the system's
};

/// An outside program to be run. No shell sees its arguments.
struct Command
{
    QString program; ///< looked for on the path
    QStringList arguments;
    QString folder; ///< in which it works
};

/// What an outside program has done.
struct Outcome
{
    int status; ///< its exit status; -1 when it crashed
    QByteArray output;
};

/// What the programs ask of the system around them. Tests put their own in its place.
class Desktop
{
public:
    virtual ~Desktop() = default;

    /// The folder that stands for the current drive.
    virtual QString home() const;

    virtual QDateTime now() const;

    /// Runs a program to its end, from any thread. Nothing when it cannot be started.
    virtual std::optional<Outcome> run(const Command &command);

    /// Opens a web address or a document with the program that the system has for it. False when there is none.
    virtual bool open(const QUrl &address);

    // The dialogs are modal. Each gives an absolute path, or an empty text when it is cancelled.

    /// The name comes as it was typed, and an existing file is accepted without a question.
    virtual QString saveFile(const FileQuestion &question);
    virtual QString openFile(const FileQuestion &question);
    virtual QString chooseFolder(const QString &title, const QString &start);

    /// Lets the user set the printer up in the printer dialog. False when it is cancelled.
    virtual bool choosePrinter(QPrinter &printer);
    /// Directs the printer to the system's default one. False when there is none.
    virtual bool useDefaultPrinter(QPrinter &printer);
};

/// Makes Qt's own file dialog speak as the forms do: kinds, sizes and dates in Hungarian, and its columns wide enough
/// for them, with the dialog wide enough for its columns.
void fitFileDialog(QFileDialog &dialog);

/// Qt takes every file name for UTF-8, and so must the C libraries under it: libarchive cannot name "régi/őrzött" in
/// an archive under a locale of another character set, such as the "C" that a login without LANG leaves. Switches the
/// character set alone to UTF-8 where it is another; to be called once the application has taken the user's locale.
void useUtf8FileNames();
