#pragma once

struct Program;

/// Opens the form that hands out the questionnaire.
void kerdesek(Program &program);

/// Opens the form that hands out the attachments.
void mellekl(Program &program);

// The PDF form's buttons, for all the attachments.

void saveAttachmentsInOneFile(Program &program);
void saveAttachmentsInFileEach(Program &program);
