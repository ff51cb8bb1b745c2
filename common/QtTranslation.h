#pragma once
// Qt's own dialogs (colour, file and printer dialogs, the standard buttons,
// the text boxes' menus) speak Greek like the rest of the programs: the
// translation of their texts is embedded and installed on the application
// at start-up. Installing it again does nothing. False when the embedded
// translation could not be loaded; Qt's texts then stay in English.

bool InstallQtTranslation();
