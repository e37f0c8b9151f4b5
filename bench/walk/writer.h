#pragma once

#include "driver/workstation.h"
#include "profile.h"

/// Where the profiles are declared.
QString profileFolder();

/// Has the user write each profile's documents into `OUTPUT/NAME/`, in a newly installed program folder, as its
/// accountant would: it creates the client, answers every chapter, and saves the documents. For the 2024 program they
/// are `policy.rtf`, `policy.pdf`, `cash.rtf`, `cash.pdf` and `attachments.pdf`; for the 2020 one `policy.rtf`. Beside
/// each is what it reads as plain text, `policy.rtf.txt` and so on. Throws when a step fails or a document is not
/// written. Gives what a page has asked that its profile does not say, and what a profile says that no page asks.
QStringList writeProfiles(Workstation &user, const Folder &programFolder, const QList<Profile> &profiles,
                          const QString &output);
