#pragma once

#include "shell/program.h"

/// The 2024 edition.
Assembly zentavir24();
/// The 2020 edition.
Assembly zentavir20();

// What the two have in common.

QList<Pad> mainMenu();
Forms commonForms();
QString webServer();
