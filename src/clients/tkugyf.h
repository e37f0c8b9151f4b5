#pragma once

#include "platform/tables/tablefile.h"

#include <optional>

struct Program;

/// How the client form was left.
struct ClientEdit
{
    std::optional<QString> saved; ///< the client's code, when it has been stored
    bool patvalt = false;         ///< the take-over button has been pressed
};

/// The client form, for a row of the register or, without one, for a new client.
ClientEdit editClient(Program &program, TableFile &ceg, const std::optional<Record> &client);

/// The client form as the menu opens it: for the entered client, whose data set gets a copy of what is saved.
void tkugyf(Program &program);
