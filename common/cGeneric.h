#pragma once
// The dialog return object: a caller creates one (Id 0), hands it to a
// dialog with SetReturnObject and reads Id once the dialog has closed.
// -1 means cancelled; any other value is the dialog's answer (0 for OK, or
// the number the dialog asked for). ValueX and ValueY carry two numbers
// back (Motif's repetitions across and down); plain stored values, 0 in a
// new object.

#include "common/core/IdHolder.h"

class cGeneric : public IdHolder {
public:
    int32_t Id() const override { return m_Id; }
    void SetId(int32_t nId) override { m_Id = nId; }
    int32_t ValueX() const { return m_ValueX; }
    void SetValueX(int32_t nValue) { m_ValueX = nValue; }
    int32_t ValueY() const { return m_ValueY; }
    void SetValueY(int32_t nValue) { m_ValueY = nValue; }

private:
    int32_t m_Id = 0;
    int32_t m_ValueX = 0;
    int32_t m_ValueY = 0;
};
