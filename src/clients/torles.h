#pragma once

class QString;
class TableFile;
struct Program;

/// The deletion form: deletes single years of a client, or the whole client. True when the client is gone.
bool torles(Program &program, TableFile &ceg, const QString &code);
