#pragma once

struct Program;

/// Opens the zoom form.
void meret(Program &program);
