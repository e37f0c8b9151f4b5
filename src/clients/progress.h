#pragma once

#include "classes/form.h"
#include "platform/archives/archiver.h"

class QProgressBar;

/// The please-wait form `index`, shown for as long as it lives.
class ProgressForm : public Sform
{
public:
    ProgressForm(const Screen &screen, const QString &title);

    void reach(int percent);

private:
    bool closing() override { return false; }

    QProgressBar *m_bar;
};

/// Does the work behind a progress form, and throws what it throws. The work runs in a thread of its own, so that the
/// windows stay alive while it waits for a disk, a lock or an outside program; it must not touch a widget.
void withProgress(const Screen &screen, const QString &title, const std::function<void(const Progress &)> &work);
