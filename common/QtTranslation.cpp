/*
 * Loads the embedded Greek texts into a translator that the application owns as a direct child;
 * its object name lets a later call find it and stop early.
 */
#include "common/QtTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallQtTranslation()
{
    static const char* const kName = "QtTranslationEl";
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (app->findChild<QTranslator*>(kName, Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(kName);
    if (!translator->load(":/translations/qt_el.qm")) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
