#pragma once

#include <QString>

class Button;
struct Program;

/// A button that opens one of the program's forms by its name, and is disabled while the program lacks it.
struct FormButton
{
    QString form;
    QString caption;

    Button *makeFor(Program &program) const;
};
