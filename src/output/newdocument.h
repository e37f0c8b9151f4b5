#pragma once

#include <QString>

struct Program;

/// Opens the file with the program that the system has for it, without waiting. Shows its own message on failure.
void openDocument(Program &program, const QString &path);

/// Makes a new document from a `.dotx` or `.rtf` file of the template folder, and opens it. It lies in
/// the document folder under a name that was free, so neither the template nor earlier work can be written over.
/// Shows its own message on failure.
void newDocument(Program &program, const QString &templateName);
