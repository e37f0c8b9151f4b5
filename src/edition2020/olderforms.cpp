/*
 * The parts that the backup and the restore form of the older scheme share: the choice of archiver
 * by number, and the box for the folder. The box limits typing, but makes room for longer paths
 * that come from the settings or the browse dialog.
 */
#include "olderforms.h"

#include "arj.h"
#include "classes/buttons.h"
#include "platform/desktop/desktop.h"
#include "shell/program.h"
#include "shell/uzen.h"

#include <QFileInfo>

namespace {

constexpr int typedLength = 30;

} // namespace

ArchiverChoice olderArchiver(int number, Desktop &desktop)
{
    // ARJ exists only in this scheme, so the other numbers are one higher than those of
    // archiverChoice: 2 here is 1 there.
    ArchiverChoice choice =
        number == 1 ? ArchiverChoice{std::make_unique<Arj>(desktop), "arj.exe"} : archiverChoice(number - 1, desktop);
    // These backups have no index files.
    choice.leftOut += {"minta11", "*.cdx"};
    return choice;
}

FolderBox::FolderBox(Program &program)
    : Entry("mentm", typedLength)
    , m_program(program)
{
    showing(46)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &Entry::textEdited, this, [this](const QString &text) {
        // After a long path was shown, the limit returns once the text is down to 30 characters.
        // Setting it moves the caret, hence the saving and restoring.
        if (maxLength() > typedLength && text.size() <= typedLength) {
            const int caret = cursorPosition();
            setMaxLength(typedLength);
            setCursorPosition(caret);
        }
    });
}

void FolderBox::showPath(const QString &path)
{
    // The limit must be raised first, since setText cuts off what goes beyond it.
    setMaxLength(std::max(typedLength, int(path.size())));
    setText(path);
}

ui::Item FolderBox::withButton(const std::function<QString()> &start)
{
    const auto browse = [this, start] {
        const QString chosen =
            m_program.desktop.chooseFolder("Mentés helye:", browsingStart(m_program, text(), start()));
        if (!chosen.isEmpty())
            showPath(chosen);
    };
    return ui::Row{this, talloz(browse)->outOfTabOrder()};
}

QString FolderBox::typed() const
{
    const QString path = text().trimmed();
    return path.endsWith(u'\\') ? path.chopped(1) : path;
}

std::optional<QString> FolderBox::checkedFolder(const Refusals &refusals)
{
    const QString path = text().trimmed();
    // Blanks at the ends are forgiven, but one inside the path is refused.
    if (path.isEmpty() || path.contains(u' ')) {
        uzen1(m_program, path.isEmpty() ? refusals.empty : refusals.blank);
        setFocus();
        return {};
    }
    const QString folder = typedPath(m_program, path);
    if (QFileInfo(folder).isDir())
        return folder;
    uzen1(m_program, "A megadott mappa nem létezik!");
    return {};
}
