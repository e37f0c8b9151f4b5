#pragma once

#include <QString>

struct Program;

/// Makes a new document from a `.dotx` or `.rtf` file of the template folder, and opens it without waiting. It lies in
/// the document folder under a name that was free, so neither the template nor earlier work can be written over.
/// Shows its own message on failure.
void newDocument(Program &program, const QString &templateName);
