#pragma once

struct Offer;
struct Program;

/// Shows the offer of a newer release, and waits for the user to close it.
void letolt(Program &program, const Offer &offer);
