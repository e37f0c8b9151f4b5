#pragma once

struct Program;

// The forms that write the current client-year's chapters into a plain-text file in its folder.

/// The first method: the justified print lines.
void nyomfile(Program &program);
/// The second method: the texts of the chapter previews.
void nyomfile2(Program &program);
