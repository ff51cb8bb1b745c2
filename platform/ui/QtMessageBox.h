#pragma once
// The message box service on QMessageBox, with Greek button texts
// ("Εντάξει", "Ναι", "Όχι", "'Ακυρο") and plain-text prompts.

#include "platform/ui/MessageBox.h"

class QtMessageBox : public MessageBox {
public:
    int Show(QWidget* pOwner, const QString& sPrompt, int nStyle, const QString& sTitle) override;
};
