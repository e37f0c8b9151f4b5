#pragma once

struct Program;

/// Opens the form that fills the entered client-year from another client, or from another year of the same one.
void nyito1(Program &program);
