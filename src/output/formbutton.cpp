/*
 * Turns a form's name and caption into a button that opens the form.
 */
#include "formbutton.h"

#include "classes/buttons.h"
#include "shell/program.h"

Button *FormButton::makeFor(Program &program) const
{
    // The handler keeps its own copy of the name, so it does not depend on this FormButton's
    // lifetime.
    Button *button = ures(form, caption, [&program, form = form] { program.open(form); });
    button->setEnabled(program.forms.contains(form));
    return button;
}
