/*
 * Holds the out-of-line definition of the printer interface's virtual destructor.
 */
#include "platform/desktop/Printer.h"

Printer::~Printer() = default;
