#pragma once

#include <QString>

struct Program;

/// Tells how to set the printer up: for A4 sheets when the paper is "A", else for fanfold paper. It is modal.
void nyleir(Program &program, const QString &paper);
