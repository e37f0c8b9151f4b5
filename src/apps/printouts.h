#pragma once

#include "shell/program.h"

// Each edition's printing forms, told which chapters make up each part and document.

Forms printingForms24();
Forms printingForms20();
