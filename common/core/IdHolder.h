#pragma once
// Anything that carries the result code a dialog leaves behind: the dialog
// return object and the shapes (the naming dialog is handed the shape
// itself). Dialogs write the code through this interface only.

#include <cstdint>

class IdHolder {
public:
    virtual ~IdHolder() = default;
    virtual int32_t Id() const = 0;
    virtual void SetId(int32_t dwId) = 0;
};
