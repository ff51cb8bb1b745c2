/*
 * Holds the out-of-line definition of the clipboard interface's virtual destructor.
 */
#include "platform/desktop/Clipboard.h"

Clipboard::~Clipboard() = default;
