/*
 * Judges one typed character at a time; the decimal filter accepts the comma itself and leaves
 * every other key, beep included, to the integer filter.
 */
#include "unit/KeyFilters.h"

#include "platform/ui/Beep.h"
#include "platform/ui/InputCodes.h"

bool IsDigitKey(int nKey)
{
    return nKey >= '0' && nKey <= '9';
}

int FilterIntegerKey(int nKey, Beep& beep)
{
    if (IsDigitKey(nKey) || nKey == KeyBackspace || nKey == '+' || nKey == '-')
        return nKey;
    beep.Sound();
    return 0;
}

int FilterDecimalKey(int nKey, Beep& beep)
{
    if (nKey == ',')
        return nKey;
    return FilterIntegerKey(nKey, beep);
}
