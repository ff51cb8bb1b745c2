#pragma once
// The dialog return object: a caller creates one (Id 0), hands it to a
// dialog with SetReturnObject and reads Id once the dialog has closed.
// -1 means cancelled; any other value is the dialog's answer (0 for OK, or
// the number the dialog asked for).

#include "common/core/IdHolder.h"

class cGeneric : public IdHolder {
public:
    int32_t Id() const override { return m_Id; }
    void SetId(int32_t nId) override { m_Id = nId; }

private:
    int32_t m_Id = 0;
};
